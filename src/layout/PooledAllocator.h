#pragma once

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VYR_POISON(place, size) ASAN_POISON_MEMORY_REGION(place, size)
#define VYR_UNPOISON(place, size) ASAN_UNPOISON_MEMORY_REGION(place, size)
#else
#define VYR_POISON(place, size) ((void)(place), (void)(size))
#define VYR_UNPOISON(place, size) ((void)(place), (void)(size))
#endif

/// For the nodes of lists that come and go by the thousand, such as a layout's records. Nodes are cut from blocks that
/// hold many, side by side, and freed nodes are used again: each costs neither an allocation nor a heap header. The
/// blocks are kept until the process ends. A freed node is poisoned under the address sanitizer until it is used
/// again, so that reading a stale node is still caught.
template <class Value>
class PooledAllocator {
public:
    using value_type = Value;

    PooledAllocator() = default;
    template <class Other>
    PooledAllocator(const PooledAllocator<Other>&) noexcept
    {
    }

    Value* allocate(std::size_t count)
    {
        if (count != 1)
            return static_cast<Value*>(::operator new(count * sizeof(Value)));
        return static_cast<Value*>(pool().take());
    }

    void deallocate(Value* place, std::size_t count) noexcept
    {
        if (count != 1)
            ::operator delete(place);
        else
            pool().give(place);
    }

    friend bool operator==(const PooledAllocator&, const PooledAllocator&) { return true; }

private:
    union Slot {
        Slot* next;
        alignas(Value) unsigned char bytes[sizeof(Value)];
    };
    static_assert(alignof(Slot) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    class Pool {
    public:
        void* take()
        {
            if (!free)
                refill();
            Slot* const slot = free;
            VYR_UNPOISON(slot, sizeof(Slot));
            free = slot->next;
            return slot;
        }

        void give(void* place)
        {
            auto* const slot = static_cast<Slot*>(place);
            slot->next = free;
            free = slot;
            VYR_POISON(slot, sizeof(Slot));
        }

    private:
        static constexpr std::size_t blockSize = 128;

        void refill()
        {
            auto* const block = static_cast<Slot*>(::operator new(blockSize * sizeof(Slot)));
            blocks.push_back(block);
            for (std::size_t index = blockSize; index-- > 0;)
                give(&block[index]);
        }

        Slot* free = nullptr;
        std::vector<Slot*> blocks;
    };

    static Pool& pool()
    {
        // Never destroyed: lists may still give nodes back while the process ends.
        static auto& nodes = *new Pool;
        return nodes;
    }
};

#undef VYR_POISON
#undef VYR_UNPOISON
