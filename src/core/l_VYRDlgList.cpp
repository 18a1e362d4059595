#include "core/l_VYRDlgList.h"

#include "VYRUnicodeString.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

template <class Entry>
constexpr Entry noEntry()
{
    if constexpr (std::is_pointer_v<Entry>)
        return nullptr;
    else
        return -1;
}

} // namespace

template <class Entry, int InlineCount>
CursorList<Entry, InlineCount>::CursorList(int initialCapacity, int growthStep)
    : capacity(initialCapacity >= 1 ? initialCapacity : InlineCount), step(growthStep >= 1 ? growthStep : InlineCount)
{
    data = new Entry[capacity];
}

template <class Entry, int InlineCount>
CursorList<Entry, InlineCount>::~CursorList()
{
    releaseBlock();
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::releaseBlock()
{
    if (block() != inlineSlots)
        delete[] block();
}

template <class Entry, int InlineCount>
int CursorList<Entry, InlineCount>::getPosition(Entry item) const
{
    const Entry* found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

template <class Entry, int InlineCount>
Entry CursorList<Entry, InlineCount>::at(int index)
{
    current = index >= 0 && index < count ? index : -1;
    return hasCurrent() ? data[current] : noEntry<Entry>();
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::insertAt(int index, Entry item)
{
    if (count == capacity) {
        Entry* larger = new Entry[capacity + step];
        std::copy_n(data, count, larger);
        releaseBlock();
        data = larger;
        headGap = 0;
        capacity += step;
    }
    std::copy_backward(data + index, data + count, data + count + 1);
    data[index] = item;
    ++count;
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::insertTail(Entry item)
{
    step = std::max(step, count);
    insertAt(count, item);
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::insertHead(Entry item)
{
    insertAt(0, item);
    if (current >= 0)
        ++current;
}

template <class Entry, int InlineCount>
int CursorList<Entry, InlineCount>::insertCurrent(Entry item, MODE mode)
{
    if (hasCurrent()) {
        insertAt(mode == After ? current + 1 : current, item);
        ++current;
    } else {
        current = -1;
        insertTail(item);
    }
    return count - 1;
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::deleteCurrents(int number)
{
    if (number <= 0 || !hasCurrent())
        return;
    number = std::min(number, count - current);
    if (current == 0) {
        data += number;
        headGap += number;
        capacity -= number;
    } else {
        std::copy(data + current + number, data + count, data + current);
    }
    count -= number;
    --current;
    // A list emptied from its head points at its block again, not past its end.
    if (count == 0)
        empty();
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::operator-=(Entry item)
{
    for (int index = getPosition(item); index >= 0; index = getPosition(item)) {
        std::copy(data + index + 1, data + count, data + index);
        --count;
        if (index <= current)
            --current;
    }
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::deleteTail()
{
    if (count > 0 && current >= --count)
        current = -1;
}

template <class Entry, int InlineCount>
void CursorList<Entry, InlineCount>::empty()
{
    data = block();
    capacity += std::exchange(headGap, 0);
    count = 0;
    current = -1;
}

template <class Entry, int InlineCount>
Entry CursorList<Entry, InlineCount>::operator++()
{
    if (count == 0 || current >= count)
        return noEntry<Entry>();
    const Entry entry = hasCurrent() ? data[current] : noEntry<Entry>();
    ++current;
    return entry;
}

template class CursorList<const void*, 4>;
template class CursorList<int, 8>;

void l_VYRDlgListInt::getUnicodeString(VYRUnicodeString& out) const
{
    out = std::u16string(begin(), end());
}
