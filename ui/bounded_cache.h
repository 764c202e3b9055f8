// What the toolkit keeps of what it has measured or drawn, to do it once:
// caches of a fixed size, each emptied when the desktop changes under it.
#pragma once

#include <QHash>

#include <cstddef>
#include <list>
#include <utility>

namespace ui {

// Every bounded cache, while it lives: the desktop watch empties them all
// when the palette, the fonts or the screen change (desktop_watch.h), so
// that nothing drawn for the old desktop is shown again.
class KeptForTheDesktop {
public:
    static void emptyAll();
    // How many entries all of them hold, together.
    static std::size_t entriesKept();

    KeptForTheDesktop(const KeptForTheDesktop&) = delete;
    KeptForTheDesktop& operator=(const KeptForTheDesktop&) = delete;

protected:
    KeptForTheDesktop();
    ~KeptForTheDesktop();
    virtual void clear() = 0;
    virtual std::size_t size() const = 0;
};

// At most `capacity` values, each under the key of everything its drawing
// or measuring depended on; when it is full, the one used longest ago makes
// room. The key needs == and a qHash().
template <class Key, class Value>
class BoundedCache : public KeptForTheDesktop {
public:
    explicit BoundedCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The value kept for the key, now the latest used; null if none.
    Value* find(const Key& key)
    {
        const auto at = index_.constFind(key);
        if (at == index_.cend()) return nullptr;
        entries_.splice(entries_.begin(), entries_, *at);
        return &entries_.front().second;
    }

    Value& insert(const Key& key, Value value)
    {
        if (Value* kept = find(key)) return *kept = std::move(value);
        if (entries_.size() >= capacity_) {
            index_.remove(entries_.back().first);
            entries_.pop_back();
        }
        entries_.emplace_front(key, std::move(value));
        index_.insert(key, entries_.begin());
        return entries_.front().second;
    }

    void clear() override
    {
        index_.clear();
        entries_.clear();
    }
    std::size_t size() const override { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    std::size_t capacity_;
    Entries entries_;   // the latest used first
    QHash<Key, typename Entries::iterator> index_;
};

} // namespace ui
