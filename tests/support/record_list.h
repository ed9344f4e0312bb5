// A fixed-capacity list of what a stand-in host was asked to do, in call order. Nothing is
// allocated: records past the capacity are counted as dropped, not stored, and a list that
// dropped any never compares equal to an expected sequence.
#pragma once

#include <cstddef>
#include <vector>

template <typename Record, std::size_t Capacity>
class RecordList {
public:
    using value_type = Record;
    using const_iterator = const Record*;
    using iterator = const_iterator;

    void Add(const Record& record) {
        if (size_ < Capacity) {
            records_[size_++] = record;
        } else {
            ++dropped_;
        }
    }
    void Clear() {
        size_ = 0;
        dropped_ = 0;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0 && dropped_ == 0; }
    std::size_t dropped() const { return dropped_; }        // calls past the capacity
    std::size_t calls() const { return size_ + dropped_; }  // every call, stored or not

    const Record& operator[](std::size_t k) const { return records_[k]; }
    const Record& back() const { return records_[size_ - 1]; }   // the last one stored
    const_iterator begin() const { return records_; }
    const_iterator end() const { return records_ + size_; }

    friend bool operator==(const RecordList& list, const std::vector<Record>& expected) {
        if (list.dropped_ != 0 || list.size_ != expected.size()) return false;
        for (std::size_t k = 0; k < list.size_; ++k) {
            if (!(list.records_[k] == expected[k])) return false;
        }
        return true;
    }

private:
    Record records_[Capacity]{};
    std::size_t size_ = 0;
    std::size_t dropped_ = 0;
};
