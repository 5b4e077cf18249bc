// A doubly linked list of untyped pointers. Nodes come from blocks allocated a block at a time
// (10 nodes by default) and are reused from a free list, so adding and removing in a loop does not
// allocate each time; the blocks go back when the list becomes empty.
#pragma once

#include <vector>

#include "platform/win/WinTypes.h"

struct POSITION__;
using POSITION = POSITION__*;  // an opaque place in a list; null before the head and after the tail

class CPtrList {
public:
    explicit CPtrList(int blockSize = 10);
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;
    virtual ~CPtrList();

    int GetCount() const { return count_; }
    int GetSize() const { return count_; }
    BOOL IsEmpty() const { return count_ == 0; }

    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;

    POSITION AddHead(void* p);
    POSITION AddTail(void* p);
    void AddTail(const CPtrList* other);
    void* RemoveHead();
    void* RemoveTail();
    void RemoveAll();

    POSITION GetHeadPosition() const { return Pos(head_); }
    POSITION GetTailPosition() const { return Pos(tail_); }
    // Return the element at pos and move pos to the next (previous) one.
    void*& GetNext(POSITION& pos);
    void* GetNext(POSITION& pos) const;
    void*& GetPrev(POSITION& pos);
    void* GetPrev(POSITION& pos) const;
    void*& GetAt(POSITION pos);
    void* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, void* p);
    void RemoveAt(POSITION pos);
    POSITION InsertBefore(POSITION pos, void* p);
    POSITION InsertAfter(POSITION pos, void* p);

    POSITION Find(void* p, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int index) const;

    // Blocks of nodes currently allocated (for diagnostics and tests).
    int GetBlockCount() const { return static_cast<int>(blocks_.size()); }

protected:
    struct CNode {
        CNode* next;
        CNode* prev;
        void* data;
    };
    CNode* NewNode(CNode* prev, CNode* next);
    void FreeNode(CNode* node);
    static POSITION Pos(CNode* n) { return reinterpret_cast<POSITION>(n); }
    static CNode* Node(POSITION p) { return reinterpret_cast<CNode*>(p); }

    CNode* head_ = nullptr;
    CNode* tail_ = nullptr;
    CNode* free_ = nullptr;
    int count_ = 0;
    int blockSize_;
    std::vector<CNode*> blocks_;
};
