// The library's list for every registry and queue (textures, sound units, touch records,
// touch events): a circular doubly linked list of data pointers with a cursor.
//
// Callers walk it themselves through the cursor:
//
//   list.Cursor_Begin();
//   while (list.Cursor_Valid()) {
//     if (Done(list.Cursor_Data())) {
//       list.DeleteNode(list.Cursor());   // the cursor moves to the successor, index + 1
//       list.CursorIndex_Set(list.CursorIndex() - 1);  // same index, now the successor
//       continue;                         // look at the successor before stepping on
//     }
//     list.Cursor_Next();
//   }
//
// The list never locks its own mutex; users lock it around work that must not interleave
// (the touch queue is filled from the touch thread and drained on the main thread).
#pragma once

#include <pthread.h>

#include <cstdint>
#include <type_traits>

template <class T>
struct ZrTemplateListNode {
  ZrTemplateListNode* previous = nullptr;
  ZrTemplateListNode* next = nullptr;
  T* data = nullptr;
};

template <class T>
class ZrTemplateList {
 public:
  using Node = ZrTemplateListNode<T>;

  // Release kinds: 0 and 1 destroy the data with delete, any other value leaves it alone.
  static constexpr std::int32_t kReleaseKind_Delete = 0;
  static constexpr std::int32_t kReleaseKind_DeleteObject = 1;
  static constexpr std::int32_t kReleaseKind_Keep = 2;
  // Copy types: 0 stores the given pointer; 1 stores a heap copy of the data, which the
  // node always owns (the caller keeps its own object).
  static constexpr std::int32_t kCopyType_Pointer = 0;
  static constexpr std::int32_t kCopyType_Duplicate = 1;

  explicit ZrTemplateList(bool ownsData = true, std::int32_t releaseKind = kReleaseKind_Delete,
                          std::int32_t copyType = kCopyType_Pointer)
      : releaseKind_(releaseKind), copyType_(copyType), ownsData_(ownsData) {
    pthread_mutex_init(&mutex_, nullptr);
  }

  ~ZrTemplateList() {
    DeleteAllNodes();
    pthread_mutex_destroy(&mutex_);
  }

  ZrTemplateList(const ZrTemplateList&) = delete;
  ZrTemplateList& operator=(const ZrTemplateList&) = delete;

  // Inserts data at index and returns the pointer the node stores. 0 puts it first, an
  // index at or past the count puts it last, and a negative index counts backwards around
  // the ring from the first node (-1 goes before the last node). The cursor stays put.
  T* AddNode(int index, T* data) {
    Node* node = new Node;
    node->data = StoredData(data);
    if (count_ == 0) {
      node->previous = node;
      node->next = node;
      first_ = node;
      last_ = node;
    } else {
      const int position = RingPosition(index);
      if (position >= count_) {
        LinkBefore(node, first_);  // after the last node, closing the ring
        last_ = node;
      } else {
        Node* at = NodeAt(position);
        LinkBefore(node, at);
        if (position == 0) first_ = node;
      }
    }
    ++count_;
    return node->data;
  }

  // Unlinks and frees the node, releasing its data as the list is configured. A node that
  // was the cursor hands the cursor to its successor with the cursor index one higher.
  void DeleteNode(Node* node) {
    if (node == nullptr || count_ == 0) return;
    if (count_ == 1) {
      first_ = nullptr;
      last_ = nullptr;
    } else {
      node->previous->next = node->next;
      node->next->previous = node->previous;
      if (node == first_) first_ = node->next;
      if (node == last_) last_ = node->previous;
    }
    if (node == cursor_) {
      cursor_ = count_ == 1 ? nullptr : node->next;
      ++cursorIndex_;
    }
    ReleaseData(node->data);
    delete node;
    --count_;
  }

  void DeleteAllNodes() {
    while (count_ > 0) DeleteNode(first_);
    cursor_ = nullptr;
    cursorIndex_ = 0;
  }

  // The node i steps forward from the first; null for an index outside 0 .. count - 1.
  Node* NodeAt(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* node = first_;
    for (int i = 0; i < index; ++i) node = node->next;
    return node;
  }
  T* DataAt(int index) const {
    Node* node = NodeAt(index);
    return node != nullptr ? node->data : nullptr;
  }

  Node* First() const { return count_ > 0 ? first_ : nullptr; }
  Node* Last() const { return count_ > 0 ? last_ : nullptr; }
  int Count() const { return count_; }

  // Cursor traversal.
  void Cursor_Begin() {
    cursor_ = First();
    cursorIndex_ = 0;
  }
  bool Cursor_Valid() const { return cursorIndex_ >= 0 && cursorIndex_ < count_ && cursor_ != nullptr; }
  void Cursor_Next() {
    if (cursor_ != nullptr) cursor_ = cursor_->next;
    ++cursorIndex_;
  }
  Node* Cursor() const { return cursor_; }
  T* Cursor_Data() const { return cursor_ != nullptr ? cursor_->data : nullptr; }
  int CursorIndex() const { return cursorIndex_; }
  void CursorIndex_Set(int index) { cursorIndex_ = index; }
  void Cursor_Set(Node* node, int index) {
    cursor_ = node;
    cursorIndex_ = index;
  }

  std::int32_t ReleaseKind() const { return releaseKind_; }
  std::int32_t CopyType() const { return copyType_; }
  bool OwnsData() const { return ownsData_; }

  pthread_mutex_t* Mutex() { return &mutex_; }
  void Lock() { pthread_mutex_lock(&mutex_); }
  void Unlock() { pthread_mutex_unlock(&mutex_); }

 private:
  static constexpr bool kCanDuplicate = std::is_copy_constructible_v<T>;

  bool Duplicates() const { return kCanDuplicate && copyType_ == kCopyType_Duplicate; }

  T* StoredData(T* data) const {
    if constexpr (kCanDuplicate) {
      if (copyType_ == kCopyType_Duplicate && data != nullptr) return new T(*data);
    }
    return data;
  }

  void ReleaseData(T* data) const {
    const bool deletes = releaseKind_ == kReleaseKind_Delete || releaseKind_ == kReleaseKind_DeleteObject;
    if (Duplicates() || (ownsData_ && deletes)) delete data;
  }

  // Maps an index onto 0 .. count (count meaning "after the last node").
  int RingPosition(int index) const {
    if (index >= 0) return index;
    // Walking k steps back from the first node lands on index count - (k mod count, taken
    // in 1 .. count); landing on the first node itself inserts before the first.
    const unsigned back = static_cast<unsigned>(-(index + 1)) % static_cast<unsigned>(count_) + 1u;
    return count_ - static_cast<int>(back);
  }

  static void LinkBefore(Node* node, Node* at) {
    node->previous = at->previous;
    node->next = at;
    at->previous->next = node;
    at->previous = node;
  }

  Node* first_ = nullptr;
  Node* last_ = nullptr;
  Node* cursor_ = nullptr;
  std::int32_t cursorIndex_ = 0;
  std::int32_t count_ = 0;
  std::int32_t releaseKind_;
  std::int32_t copyType_;
  bool ownsData_;
  pthread_mutex_t mutex_;
};
