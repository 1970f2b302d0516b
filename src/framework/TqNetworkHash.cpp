#include "framework/TqNetworkHash.h"

#include <algorithm>
#include <new>

namespace Tq_GameplayFramework
{

namespace
{

// Enough for the recordings of a race of riders; beyond it storage goes back to the heap.
constexpr std::size_t MAX_KEPT = 1 << 14;

// Per thread and never freed (it lives as long as the thread may free tables), so a
// table freed at exit finds it.
template <class T>
std::vector<T>& Kept()
{
    thread_local auto* kept = new std::vector<T>();
    return *kept;
}

// A freed block of one allocator type, so a block only ever returns to its own type.
template <class T>
struct Block
{
    void* memory;
};

// Hands out the blocks of freed messages again; everything else goes to the heap.
template <class T>
struct RecyclingAllocator
{
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&)
    {
    }

    T* allocate(std::size_t aCount)
    {
        std::vector<Block<T>>& kept = Kept<Block<T>>();
        if (aCount == 1 && !kept.empty())
        {
            void* memory = kept.back().memory;
            kept.pop_back();
            return static_cast<T*>(memory);
        }
        return static_cast<T*>(::operator new(aCount * sizeof(T)));
    }

    void deallocate(T* aMemory, std::size_t aCount)
    {
        std::vector<Block<T>>& kept = Kept<Block<T>>();
        if (aCount == 1 && kept.size() < MAX_KEPT)
        {
            kept.push_back({aMemory});
            return;
        }
        ::operator delete(aMemory);
    }

    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator&) { return true; }
};

} // namespace

TqNetworkText::TqNetworkText(std::string aText)
    : m_text(std::make_shared<const std::string>(std::move(aText)))
{
}

TqNetworkText::TqNetworkText(const char* aText)
    : TqNetworkText(std::string(aText))
{
}

const std::string& TqNetworkText::EmptyText()
{
    static const std::string empty;
    return empty;
}

void TqNetworkTable::Set(TqNetworkText aKey, TqNetworkValue aValue)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&aKey](const Entry& aEntry) { return aEntry.first == aKey; });
    if (found != m_entries.end())
    {
        found->second = std::move(aValue);
        return;
    }
    m_entries.emplace_back(std::move(aKey), std::move(aValue));
}

TqNetworkTable::~TqNetworkTable()
{
    if (m_entries.capacity() == 0)
    {
        return;
    }
    std::vector<std::vector<Entry>>& kept = Kept<std::vector<Entry>>();
    if (kept.size() < MAX_KEPT)
    {
        m_entries.clear();
        kept.push_back(std::move(m_entries));
    }
}

void TqNetworkTable::Reserve(std::size_t aCount)
{
    std::vector<std::vector<Entry>>& kept = Kept<std::vector<Entry>>();
    if (m_entries.capacity() == 0 && !kept.empty())
    {
        m_entries = std::move(kept.back());
        kept.pop_back();
    }
    m_entries.reserve(aCount);
}

const TqNetworkValue* TqNetworkTable::Find(std::string_view aKey) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [aKey](const Entry& aEntry) { return aEntry.first == aKey; });
    return found == m_entries.end() ? nullptr : &found->second;
}

std::shared_ptr<TqNetworkHash> MakeRecycledNetworkHash(float aTime, TqNetworkText aLabel, TqNetworkTable aData,
                                                       float aTravelTime, std::int32_t aFrameNumber)
{
    return std::allocate_shared<TqNetworkHash>(RecyclingAllocator<TqNetworkHash>(), aTime, std::move(aLabel),
                                               std::move(aData), aTravelTime, aFrameNumber);
}

} // namespace Tq_GameplayFramework
