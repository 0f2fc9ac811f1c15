/*
 * Checks ZrTemplateList, a circular doubly linked list with a built-in cursor and a mutex, by what
 * it links and what it destroys. Entries log their ids when destroyed, so the tests can tell data
 * released by the list from data left to the caller. Order walks the ring in both directions after
 * changes, which catches a link mended on one side only. Deleting under the cursor also moves the
 * cursor, and the traversal helper shows the order of calls that visits every entry once.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cerrno>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "ZrLib/ZrCommon/ZrTemplateList.h"

namespace {

// A list entry that records its own destruction, so a test sees what the list released.
struct Entry {
  Entry(int entryId, std::vector<int>* destroyedLog) : id(entryId), destroyed(destroyedLog) {}
  // A copy shares the log pointer and the id, so its destruction is recorded just like the
  // original's.
  Entry(const Entry&) = default;
  ~Entry() {
    // The log is not owned and has to outlive the entry; null turns recording off.
    if (destroyed != nullptr) destroyed->push_back(id);
  }
  int id;
  std::vector<int>* destroyed;
};

using EntryList = ZrTemplateList<Entry>;

class ZrTemplateListTest : public ::testing::Test {
 protected:
  // Hands out a raw pointer; whether the list or the test must delete it depends on how the list
  // was constructed.
  Entry* Make(int id) { return new Entry(id, &destroyed_); }

  void Fill(EntryList& list, std::initializer_list<int> ids) {
    // An index equal to the count appends, so the ids end up in the order given.
    for (int id : ids) list.AddNode(list.Count(), Make(id));
  }

  // Ids from the first node forwards; also checks that walking backwards from the last
  // node meets the same nodes and that the ring closes at both ends.
  static std::vector<int> Order(const EntryList& list) {
    std::vector<int> forward;
    // An empty list has null ends, so the ring checks below would dereference null.
    if (list.Count() == 0) return forward;
    EXPECT_EQ(list.Last()->next, list.First());
    EXPECT_EQ(list.First()->previous, list.Last());
    const EntryList::Node* node = list.First();
    // Counted rather than run until null, because in a ring the next pointer of the last node
    // leads back to the first.
    for (int i = 0; i < list.Count(); ++i, node = node->next) forward.push_back(node->data->id);
    EXPECT_EQ(node, list.First()) << "count steps forward return to the first node";
    std::vector<int> backward;
    node = list.Last();
    // Inserting at the front turns the backward walk round, so it can be compared directly with
    // the forward one.
    for (int i = 0; i < list.Count(); ++i, node = node->previous) backward.insert(backward.begin(), node->data->id);
    EXPECT_EQ(forward, backward);
    return forward;
  }

  // A fixture member, so it outlives the lists and entries local to a test, whose destructors
  // write to it.
  std::vector<int> destroyed_;
};

struct InsertCase {
  const char* name;
  std::vector<std::pair<int, int>> inserts;  // (index, id) in order
  std::vector<int> expected;
};

// A new node goes before the one at the index; from the count on it goes last. A negative index is
// taken round the ring: with three nodes, -1 means 2, -3 means 0, and -4 means 2 again. In an
// empty list the index makes no difference.
const InsertCase kInsertCases[] = {
    {"appending_at_count", {{0, 1}, {1, 2}, {2, 3}}, {1, 2, 3}},
    {"index_zero_goes_first", {{0, 1}, {0, 2}, {0, 3}}, {3, 2, 1}},
    {"middle_goes_before_that_index", {{0, 1}, {1, 2}, {2, 3}, {1, 4}}, {1, 4, 2, 3}},
    {"index_past_count_goes_last", {{0, 1}, {1, 2}, {100, 3}}, {1, 2, 3}},
    {"minus_one_goes_before_last", {{0, 1}, {1, 2}, {2, 3}, {-1, 4}}, {1, 2, 4, 3}},
    {"minus_count_goes_before_first", {{0, 1}, {1, 2}, {2, 3}, {-3, 4}}, {4, 1, 2, 3}},
    {"negative_wraps_around_the_ring", {{0, 1}, {1, 2}, {2, 3}, {-4, 4}}, {1, 2, 4, 3}},
    {"negative_into_empty_list", {{-5, 1}}, {1}},
    {"negative_into_single_node", {{0, 1}, {-1, 2}}, {2, 1}},
};

TEST_F(ZrTemplateListTest, AddNodeLinksAtTheGivenIndex) {
  for (const InsertCase& c : kInsertCases) {
    EntryList list;
    for (const auto& [index, id] : c.inserts) list.AddNode(index, Make(id));
    EXPECT_EQ(list.Count(), static_cast<int>(c.expected.size())) << c.name;
    EXPECT_EQ(Order(list), c.expected) << c.name;
    EXPECT_EQ(list.Last()->data->id, c.expected.back()) << c.name;
  }
}

TEST_F(ZrTemplateListTest, AddNodeReturnsTheStoredPointerAndLeavesTheCursor) {
  EntryList list;
  Fill(list, {1, 2});
  list.Cursor_Begin();
  list.Cursor_Next();
  EntryList::Node* cursor = list.Cursor();
  Entry* entry = Make(3);
  EXPECT_EQ(list.AddNode(0, entry), entry);
  EXPECT_EQ(list.Cursor(), cursor);
  // The index keeps its value although the cursor's node has moved from place 1 to place 2; an
  // insertion before the cursor does not adjust it.
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_EQ(list.DataAt(0), entry);
}

TEST_F(ZrTemplateListTest, DeletingTheOnlyNodeLeavesAnEmptyListReadyForAFreshRing) {
  EntryList list;
  Fill(list, {1});
  // A list built with no arguments owns its data, so deleting the node also destroys entry 1.
  list.DeleteNode(list.First());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(destroyed_, std::vector<int>{1});

  list.AddNode(0, Make(2));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.First(), list.Last());
  // A single node is its own neighbour on both sides.
  EXPECT_EQ(list.First()->next, list.First());
  EXPECT_EQ(list.First()->previous, list.First());
}

TEST_F(ZrTemplateListTest, DeletingFirstMiddleAndLastKeepsTheRingLinked) {
  struct DeleteCase {
    const char* name;
    int index;
    std::vector<int> expected;
  };
  const DeleteCase cases[] = {
      {"first", 0, {2, 3, 4}},
      {"middle", 2, {1, 2, 4}},
      {"last", 3, {1, 2, 3}},
  };
  for (const DeleteCase& c : cases) {
    EntryList list;
    Fill(list, {1, 2, 3, 4});
    list.DeleteNode(list.NodeAt(c.index));
    EXPECT_EQ(Order(list), c.expected) << c.name;
  }
}

TEST_F(ZrTemplateListTest, ReleaseFollowsOwnershipAndReleaseKind) {
  struct ReleaseCase {
    bool ownsData;
    int releaseKind;
    bool released;
  };
  const ReleaseCase cases[] = {
      {true, EntryList::kReleaseKind_Delete, true},
      {true, EntryList::kReleaseKind_DeleteObject, true},
      {true, EntryList::kReleaseKind_Keep, false},
      {false, EntryList::kReleaseKind_Delete, false},
      {false, EntryList::kReleaseKind_DeleteObject, false},
  };
  for (const ReleaseCase& c : cases) {
    destroyed_.clear();
    // Declared outside the list's block, so kept entries are freed after the last check of the
    // case. What they log then is cleared at the start of the next one.
    std::vector<std::unique_ptr<Entry>> keep;
    {
      EntryList list(c.ownsData, c.releaseKind);
      Fill(list, {1, 2, 3});
      for (int i = 0; i < list.Count(); ++i)
        if (!c.released) keep.emplace_back(list.DataAt(i));  // the caller still owns them
      // Index 1 holds id 2, which is why 2 comes first in the log and 1 and 3 follow when the list
      // is destroyed.
      list.DeleteNode(list.NodeAt(1));
      EXPECT_EQ(destroyed_, c.released ? std::vector<int>{2} : std::vector<int>{})
          << "owns " << c.ownsData << " kind " << c.releaseKind;
    }
    EXPECT_EQ(destroyed_, c.released ? (std::vector<int>{2, 1, 3}) : std::vector<int>{})
        << "destroying the list, owns " << c.ownsData << " kind " << c.releaseKind;
  }
}

TEST_F(ZrTemplateListTest, DuplicatingListStoresAndReleasesItsOwnCopy) {
  Entry original(7, &destroyed_);
  {
    // Duplicating overrides the other two arguments: the list is told it owns nothing and should
    // keep the data, yet it still deletes its own copy.
    EntryList list(false, EntryList::kReleaseKind_Keep, EntryList::kCopyType_Duplicate);
    Entry* stored = list.AddNode(0, &original);
    ASSERT_NE(stored, &original);
    EXPECT_EQ(stored->id, 7);
  }
  // The original is still alive here, so the single 7 can only come from the copy.
  EXPECT_EQ(destroyed_, std::vector<int>{7}) << "the copy goes with the list, the original stays";
}

// Walks the list the way the registries do, deleting the entries picked, and records every
// entry looked at.
std::vector<int> TraverseDeleting(EntryList& list, bool (*picked)(int)) {
  std::vector<int> visited;
  list.Cursor_Begin();
  while (list.Cursor_Valid()) {
    // The id is copied first because deleting the node may destroy the entry it came from.
    const int id = list.Cursor_Data()->id;
    visited.push_back(id);
    if (picked(id)) {
      list.DeleteNode(list.Cursor());
      // Deleting the cursor's node moves the cursor to the successor and raises the index by one,
      // but the successor has taken the deleted place. After deleting index 1 the index reads 2
      // and is set back to 1. The continue matters too: another Cursor_Next would step over the
      // successor.
      list.CursorIndex_Set(list.CursorIndex() - 1);
      continue;
    }
    list.Cursor_Next();
  }
  return visited;
}

TEST_F(ZrTemplateListTest, DeletingTheCursorDuringTraversalSkipsNothing) {
  struct TraversalCase {
    const char* name;
    bool (*picked)(int);
    std::vector<int> left;
  };
  const TraversalCase cases[] = {
      {"even_ids", [](int id) { return id % 2 == 0; }, {1, 3, 5}},
      {"neighbours", [](int id) { return id == 2 || id == 3; }, {1, 4, 5, 6}},
      {"first", [](int id) { return id == 1; }, {2, 3, 4, 5, 6}},
      {"last", [](int id) { return id == 6; }, {1, 2, 3, 4, 5}},
      {"all", [](int) { return true; }, {}},
  };
  for (const TraversalCase& c : cases) {
    EntryList list;
    Fill(list, {1, 2, 3, 4, 5, 6});
    // All six ids are visited once and in order, the deleted ones included, even when neighbours
    // are deleted one after the other.
    EXPECT_EQ(TraverseDeleting(list, c.picked), (std::vector<int>{1, 2, 3, 4, 5, 6})) << c.name;
    EXPECT_EQ(Order(list), c.left) << c.name;
  }
}

TEST_F(ZrTemplateListTest, DeletingTheCursorMovesItToTheSuccessorOneIndexOn) {
  EntryList list;
  Fill(list, {1, 2, 3});
  list.Cursor_Begin();
  list.Cursor_Next();
  list.DeleteNode(list.Cursor());
  EXPECT_EQ(list.Cursor_Data()->id, 3);
  // Two nodes remain, at 0 and 1, so the index of 2 is one beyond the cursor's real place.
  // Traversals that delete have to take the one off again.
  EXPECT_EQ(list.CursorIndex(), 2);
}

TEST_F(ZrTemplateListTest, MutexIsHeldAcrossThreadsByItsUsers) {
  EntryList list;
  list.Lock();
  int busy = 0;
  // Trylock reports EBUSY at once where a lock would wait for ever. It runs in another thread
  // because a recursive mutex would let its own holder in again.
  std::thread other([&] { busy = pthread_mutex_trylock(list.Mutex()); });
  // Joining first makes it certain that busy has been written before it is read.
  other.join();
  EXPECT_EQ(busy, EBUSY);
  list.Unlock();
  std::thread after([&] {
    busy = pthread_mutex_trylock(list.Mutex());
    // The thread that took the mutex must release it, and it must be free before the list is
    // destroyed.
    if (busy == 0) pthread_mutex_unlock(list.Mutex());
  });
  after.join();
  EXPECT_EQ(busy, 0);
}

}  // namespace
