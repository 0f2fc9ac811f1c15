// Opens the store page of an application or of a publisher (the main menu's and the
// game-over popups' store buttons). Holds no state.
#pragma once

#include "ZrLib/ZrCommon/ZrSharedObject.h"

class ZrCCOpenAppStore : public ZrObjectAttributeSharedObject<ZrCCOpenAppStore> {
 public:
  // The page of one application, by its identifier ("com.trumbelox.fizzabout").
  void OpenAppPage(const char* identifier);
  // The page of a publisher's applications, by its name ("Trumbelox").
  void OpenPublisherPage(const char* name);
};
