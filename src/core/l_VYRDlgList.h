#pragma once

class VYRUnicodeString;

/// A growable array with a cursor, which holds its first few entries without allocating and never owns what they point
/// to. An operation that cannot be done does nothing and answers "no entry": null, or -1 for ints.
template <class Entry, int InlineCount>
class CursorList {
public:
    enum MODE { Before = 0, After = 1 };

    CursorList() = default;
    /// Values below 1 stand for the defaults.
    CursorList(int initialCapacity, int growthStep);
    CursorList(const CursorList&) = delete;
    CursorList& operator=(const CursorList&) = delete;
    ~CursorList();

    /// The index of the first equal entry, or -1.
    int getPosition(Entry item) const;
    bool contains(Entry item) const { return getPosition(item) >= 0; }

    /// Also moves the cursor there; outside the list there is no current entry afterwards.
    Entry at(int index);

    void insertTail(Entry item);
    void insertHead(Entry item);
    /// After makes the new entry current; Before leaves the cursor with its entry. Appends when there is no current
    /// entry. Answers the former count.
    int insertCurrent(Entry item, MODE mode);
    /// Not an append: inserts after the cursor, which at() moves.
    void operator+=(Entry item) { insertCurrent(item, After); }

    // When the current entry is removed, the one before it becomes current. Removing from the head moves no entries,
    // so that emptying a long list from its front stays linear.
    void deleteCurrent() { deleteCurrents(1); }
    void deleteCurrents(int number);
    /// Removes every equal entry.
    void operator-=(Entry item);
    /// Leaves no current entry when the last one was current.
    void deleteTail();
    /// Removes everything; this is not a question.
    void empty();

    /// Rewinds the cursor for a walk with ++, which answers the current entry and then advances.
    void operator!() { current = count > 0 ? 0 : -1; }
    Entry operator++();

    /// For loops that leave the list and its cursor alone.
    const Entry* begin() const { return data; }
    const Entry* end() const { return data + count; }

    Entry* data = inlineSlots;
    int count = 0;
    int current = -1;
    /// Counted from data, which entries removed from the head move into the block.
    int capacity = InlineCount;

private:
    bool hasCurrent() const { return current >= 0 && current < count; }
    void insertAt(int index, Entry item);
    Entry* block() const { return data - headGap; }
    void releaseBlock();

    int headGap = 0;
    int step = InlineCount;
    Entry inlineSlots[InlineCount]{};
};

/// The entries of an l_VYRDlgList as the pointers that were put in, for a range-for.
template <class Object>
class ListView {
public:
    struct Iterator {
        const void* const* entry;
        Object* operator*() const { return static_cast<Object*>(const_cast<void*>(*entry)); }
        void operator++() { ++entry; }
        bool operator==(const Iterator&) const = default;
    };

    ListView(const void* const* first, int count) : first(first), count(count) {}
    Iterator begin() const { return {first}; }
    Iterator end() const { return {first + count}; }

    /// Null outside the list.
    Object* operator[](int index) const { return index >= 0 && index < count ? *Iterator{first + index} : nullptr; }

private:
    const void* const* first;
    int count;
};

class l_VYRDlgList : public CursorList<const void*, 4> {
public:
    using CursorList::CursorList;

    /// `for (l_VYRDialog* child : children.of<l_VYRDialog>())`; the list must not change meanwhile.
    template <class Object>
    ListView<Object> of() const
    {
        return {data, count};
    }
};

class l_VYRDlgListInt : public CursorList<int, 8> {
public:
    using CursorList::CursorList;

    /// The text whose UTF-16 code units are the entries.
    void getUnicodeString(VYRUnicodeString& out) const;
};
