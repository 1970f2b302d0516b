#pragma once

#include <utility>
#include <vector>

namespace TqPlugin::TqPattern
{

// A list that keeps at most Size() items: Enqueue drops the oldest ones beyond it. It
// is a std::vector otherwise, with every list operation; it adds no virtual members and
// is never deleted through the base.
template <class T>
class TqFixedSizedQueue : public std::vector<T>
{
public:
    explicit TqFixedSizedQueue(int size)
        : m_size(size)
    {
    }

    int Size() const { return m_size; }
    void SetSize(int aSize) { m_size = aSize; }

    void Enqueue(T obj)
    {
        this->push_back(std::move(obj));
        // A negative size empties the list rather than trimming past its start.
        while (!this->empty() && static_cast<long long>(this->size()) > m_size)
        {
            this->erase(this->begin());
        }
    }

private:
    int m_size;
};

} // namespace TqPlugin::TqPattern
