/*
 * Keeps the nodes in use on a two-way chain from head_ to tail_, and the spare ones on a chain
 * through next from free_. Adding takes a spare node through NewNode and links it in; removing
 * unlinks the node and hands it to FreeNode. A POSITION is the node's address, so it holds until
 * that node is removed or the list is emptied.
 */
#include "platform/afx/CPtrList.h"

#include <stdexcept>

namespace {
// Does not return, so callers can use the node straight after the check.
[[noreturn]] void Empty(const char* what) {
    throw std::logic_error(std::string("CPtrList: ") + what + " of an empty list");
}
}  // namespace

CPtrList::CPtrList(int blockSize) : blockSize_(blockSize > 0 ? blockSize : 10) {}

CPtrList::~CPtrList() {
    RemoveAll();
}

// Fills in the new node's own links only; the caller must point the neighbours, or head_ and
// tail_, at it.
CPtrList::CNode* CPtrList::NewNode(CNode* prev, CNode* next) {
    if (!free_) {
        CNode* block = new CNode[static_cast<size_t>(blockSize_)];
        blocks_.push_back(block);
        // Threads the block from its end, so that block[0] is handed out first, then block[1].
        for (int i = blockSize_ - 1; i >= 0; --i) {
            block[i].next = free_;
            free_ = &block[i];
        }
    }
    CNode* n = free_;
    free_ = free_->next;
    n->prev = prev;
    n->next = next;
    n->data = nullptr;
    ++count_;
    return n;
}

// The node must be unlinked and its data read before this call: when the count reaches zero, its
// block is deleted too.
void CPtrList::FreeNode(CNode* node) {
    node->next = free_;
    free_ = node;
    if (--count_ == 0) RemoveAll();
}

void CPtrList::RemoveAll() {
    for (CNode* b : blocks_)
        delete[] b;
    blocks_.clear();
    // free_ points into the deleted blocks, so it must be cleared along with both ends.
    head_ = tail_ = free_ = nullptr;
    count_ = 0;
}

void*& CPtrList::GetHead() {
    if (!head_) Empty("GetHead");
    return head_->data;
}
void* CPtrList::GetHead() const {
    if (!head_) Empty("GetHead");
    return head_->data;
}
void*& CPtrList::GetTail() {
    if (!tail_) Empty("GetTail");
    return tail_->data;
}
void* CPtrList::GetTail() const {
    if (!tail_) Empty("GetTail");
    return tail_->data;
}

POSITION CPtrList::AddHead(void* p) {
    CNode* n = NewNode(nullptr, head_);
    n->data = p;
    if (head_)
        head_->prev = n;
    else
        tail_ = n;
    head_ = n;
    return Pos(n);
}

POSITION CPtrList::AddTail(void* p) {
    CNode* n = NewNode(tail_, nullptr);
    n->data = p;
    if (tail_)
        tail_->next = n;
    else
        head_ = n;
    tail_ = n;
    return Pos(n);
}

void CPtrList::AddTail(const CPtrList* other) {
    // Appending a list to itself would never reach the end, since each step adds another node.
    if (!other || other == this) return;
    for (CNode* n = other->head_; n; n = n->next)
        AddTail(n->data);
}

void* CPtrList::RemoveHead() {
    if (!head_) Empty("RemoveHead");
    CNode* old = head_;
    void* data = old->data;
    head_ = old->next;
    if (head_)
        head_->prev = nullptr;
    else
        tail_ = nullptr;
    FreeNode(old);
    return data;
}

void* CPtrList::RemoveTail() {
    if (!tail_) Empty("RemoveTail");
    CNode* old = tail_;
    void* data = old->data;
    tail_ = old->prev;
    if (tail_)
        tail_->next = nullptr;
    else
        head_ = nullptr;
    FreeNode(old);
    return data;
}

// pos moves on before the element is returned, so a loop may remove the element just read and
// continue from pos. After the tail, pos is null.
void*& CPtrList::GetNext(POSITION& pos) {
    CNode* n = Node(pos);
    pos = Pos(n->next);
    return n->data;
}
void* CPtrList::GetNext(POSITION& pos) const {
    CNode* n = Node(pos);
    pos = Pos(n->next);
    return n->data;
}
void*& CPtrList::GetPrev(POSITION& pos) {
    CNode* n = Node(pos);
    pos = Pos(n->prev);
    return n->data;
}
void* CPtrList::GetPrev(POSITION& pos) const {
    CNode* n = Node(pos);
    pos = Pos(n->prev);
    return n->data;
}
void*& CPtrList::GetAt(POSITION pos) {
    return Node(pos)->data;
}
void* CPtrList::GetAt(POSITION pos) const {
    return Node(pos)->data;
}
void CPtrList::SetAt(POSITION pos, void* p) {
    Node(pos)->data = p;
}

// A null position is ignored. For a lone node both tests hold, which leaves head_ and tail_ null.
void CPtrList::RemoveAt(POSITION pos) {
    CNode* n = Node(pos);
    if (!n) return;
    if (n == head_)
        head_ = n->next;
    else
        n->prev->next = n->next;
    if (n == tail_)
        tail_ = n->prev;
    else
        n->next->prev = n->prev;
    FreeNode(n);
}

// A null position inserts at the head; InsertAfter with null appends at the tail.
POSITION CPtrList::InsertBefore(POSITION pos, void* p) {
    CNode* at = Node(pos);
    if (!at) return AddHead(p);
    CNode* n = NewNode(at->prev, at);
    n->data = p;
    if (at->prev)
        at->prev->next = n;
    else
        head_ = n;
    at->prev = n;
    return Pos(n);
}

POSITION CPtrList::InsertAfter(POSITION pos, void* p) {
    CNode* at = Node(pos);
    if (!at) return AddTail(p);
    CNode* n = NewNode(at, at->next);
    n->data = p;
    if (at->next)
        at->next->prev = n;
    else
        tail_ = n;
    at->next = n;
    return Pos(n);
}

// Compares the pointers themselves, not what they point to. The search begins after startAfter, so
// passing the last match finds the next duplicate.
POSITION CPtrList::Find(void* p, POSITION startAfter) const {
    CNode* n = startAfter ? Node(startAfter)->next : head_;
    for (; n; n = n->next)
        if (n->data == p) return Pos(n);
    return nullptr;
}

// Walks from the head, so the cost grows with the index: index 2 takes two steps.
POSITION CPtrList::FindIndex(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    CNode* n = head_;
    while (index-- > 0)
        n = n->next;
    return Pos(n);
}
