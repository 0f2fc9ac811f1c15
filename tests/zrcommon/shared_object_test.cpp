/*
 * Checks that both shared-object templates build their class on the first request and hand back
 * that same instance afterwards. Constructors count their runs, so a second build would show even
 * if the pointers matched.
 */
#include <gtest/gtest.h>

#include "ZrLib/ZrCommon/ZrSharedObject.h"

namespace {

int g_protocolServiceBuilt = 0;
int g_attributeServiceBuilt = 0;

struct ProtocolService : ZrProtocolSharedObject<ProtocolService> {
  ProtocolService() { ++g_protocolServiceBuilt; }
};

struct OtherBase {
  virtual ~OtherBase() = default;
};
// The template is the second base here, so SharedObject() is also tried on a class with another
// polymorphic base before it.
struct AttributeService : OtherBase, ZrObjectAttributeSharedObject<AttributeService> {
  AttributeService() { ++g_attributeServiceBuilt; }
};

TEST(ZrSharedObjectTest, FirstRequestCreatesTheOneInstanceLaterRequestsReturnIt) {
  ProtocolService* first = ZrProtocolSharedObject<ProtocolService>::SharedObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ProtocolService::SharedObject(), first);
  EXPECT_EQ(g_protocolServiceBuilt, 1);

  AttributeService* attribute = AttributeService::SharedObject();
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(ZrObjectAttributeSharedObject<AttributeService>::SharedObject(), attribute);
  EXPECT_EQ(g_attributeServiceBuilt, 1);
}

}  // namespace
