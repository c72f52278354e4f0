/*
 * Reads pair kerning straight from the bytes of a font's GPOS table. The constructor walks from
 * the kern features to their lookups and keeps the offsets of the pair subtables, counted from the
 * start of the table. Kerning tries those in order until one settles the pair, and caches the
 * answer in font units. Numbers are read through U16, which gives 0 past the end, so a table cut
 * short reads as zeros there.
 */
#include "engine/ui/text/gpos_kerning.h"

#include <algorithm>
#include <bit>

namespace eng::ui {

GposKerning::GposKerning(std::vector<uint8_t> table) : data_(std::move(table)) {
    // The header fields used here end at byte 10. A shorter table or another major version leaves
    // no subtables, and so no kerning.
    if (data_.size() < 10 || U16(0) != 1)
        return;
    const size_t featureList = U16(6);
    const size_t lookupList = U16(8);
    std::vector<uint16_t> lookups;
    const uint16_t featureCount = U16(featureList);
    for (uint16_t f = 0; f < featureCount; ++f) {
        const size_t record = featureList + 2 + f * 6u;
        if (record + 6 > data_.size())
            break;
        if (data_[record] != 'k' || data_[record + 1] != 'e' || data_[record + 2] != 'r' ||
            data_[record + 3] != 'n')
            continue;
        const size_t feature = featureList + U16(record + 4);
        const uint16_t count = U16(feature + 2);
        for (uint16_t k = 0; k < count; ++k)
            lookups.push_back(U16(feature + 4 + k * 2u));
    }
    // Several features can name the same lookup. Sorting restores the lookup list's order, in
    // which OpenType applies them, and each is then kept once.
    std::sort(lookups.begin(), lookups.end());
    lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());
    const uint16_t lookupCount = U16(lookupList);
    for (uint16_t index : lookups) {
        if (index >= lookupCount)
            continue;
        const size_t lookup = lookupList + U16(lookupList + 2 + index * 2u);
        const uint16_t type = U16(lookup);
        const uint16_t subCount = U16(lookup + 4);
        for (uint16_t s = 0; s < subCount; ++s) {
            size_t sub = lookup + U16(lookup + 6 + s * 2u);
            if (type == 9) { // extension: the real subtable is elsewhere
                // An extension is followed only when it wraps a pair subtable (type 2); its 32-bit
                // offset counts from the extension subtable itself.
                if (U16(sub + 2) != 2)
                    continue;
                sub += U32(sub + 4);
            } else if (type != 2) {
                continue;
            }
            if (sub < data_.size())
                subtables_.push_back(sub);
        }
    }
}

uint16_t GposKerning::U16(size_t at) const {
    if (at + 2 > data_.size())
        return 0;
    return static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]);
}

uint32_t GposKerning::U32(size_t at) const {
    return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2);
}

// Both formats are sorted by glyph, so both are searched by halving; a count of 0 makes hi -1 and
// skips the loop. In format 1 the position found is the index. In format 2 a range of glyphs 40 to
// 50 with start index 7 gives 9 for glyph 42.
int GposKerning::CoverageIndex(size_t coverage, uint32_t glyph) const {
    const uint16_t format = U16(coverage);
    const uint16_t count = U16(coverage + 2);
    if (format == 1) {
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const uint16_t g = U16(coverage + 4 + mid * 2u);
            if (g == glyph)
                return mid;
            if (g < glyph)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
    } else if (format == 2) {
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const size_t range = coverage + 4 + mid * 6u;
            if (glyph < U16(range))
                hi = mid - 1;
            else if (glyph > U16(range + 2))
                lo = mid + 1;
            else
                return U16(range + 4) + static_cast<int>(glyph - U16(range));
        }
    }
    return -1;
}

int GposKerning::ClassOf(size_t classDef, uint32_t glyph) const {
    const uint16_t format = U16(classDef);
    if (format == 1) {
        const uint16_t start = U16(classDef + 2);
        const uint16_t count = U16(classDef + 4);
        if (glyph >= start && glyph < start + count)
            return U16(classDef + 6 + (glyph - start) * 2u);
    } else if (format == 2) {
        const uint16_t count = U16(classDef + 2);
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const size_t range = classDef + 4 + mid * 6u;
            if (glyph < U16(range))
                hi = mid - 1;
            else if (glyph > U16(range + 2))
                lo = mid + 1;
            else
                return U16(range + 4);
        }
    }
    // Class 0 is a real class, the one OpenType gives to glyphs that are not listed, and
    // PairAdjust looks up its values like the others.
    return 0;
}

// Each bit set in the low byte adds one 16-bit field: format 0x5 has two, so 4 bytes.
int GposKerning::ValueSize(uint16_t format) {
    return 2 * std::popcount(static_cast<unsigned>(format & 0xFF));
}

int GposKerning::XAdvance(size_t record, uint16_t format) const {
    if (!(format & 0x4))
        return 0;
    // Fields lie in bit order, so the placements present come before the advance: in format 0x5 it
    // starts 2 bytes in. The cast below brings back the sign, 0xFFCE being -50.
    const int skip = 2 * std::popcount(static_cast<unsigned>(format & 0x3));
    return static_cast<int16_t>(U16(record + skip));
}

// True means this subtable settled the pair, even with a value of 0, and ends the search in
// Kerning; false passes the pair on to the next subtable.
bool GposKerning::PairAdjust(size_t sub, uint32_t left, uint32_t right, int& out) const {
    const uint16_t format = U16(sub);
    const int coverage = CoverageIndex(sub + U16(sub + 2), left);
    if (coverage < 0)
        return false;
    const uint16_t vf1 = U16(sub + 4);
    const uint16_t vf2 = U16(sub + 6);
    // The second glyph's value is not used, but its size is needed to step from record to record.
    const int recordSize = ValueSize(vf1) + ValueSize(vf2);
    if (format == 1) {
        if (coverage >= U16(sub + 8))
            return false;
        const size_t set = sub + U16(sub + 10 + coverage * 2u);
        const uint16_t count = U16(set);
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const size_t rec = set + 2 + static_cast<size_t>(mid) * (2 + recordSize);
            const uint16_t second = U16(rec);
            if (second == right) {
                out = XAdvance(rec + 2, vf1);
                return true;
            }
            if (second < right)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return false;
    }
    if (format == 2) {
        const int c1 = ClassOf(sub + U16(sub + 8), left);
        const int c2 = ClassOf(sub + U16(sub + 10), right);
        const uint16_t class1Count = U16(sub + 12);
        const uint16_t class2Count = U16(sub + 14);
        if (c1 >= class1Count || c2 >= class2Count)
            return false;
        // One row per left class, one record per right class: with 5 right classes and 2-byte
        // records, classes 3 and 4 meet at 16 + 19 * 2 = 54 bytes.
        const size_t rec = sub + 16 + (static_cast<size_t>(c1) * class2Count + c2) * recordSize;
        out = XAdvance(rec, vf1);
        return true;
    }
    return false;
}

int GposKerning::Kerning(uint32_t left, uint32_t right) const {
    if (subtables_.empty())
        return 0;
    const uint64_t key = static_cast<uint64_t>(left) << 32 | right;
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    int value = 0;
    for (size_t sub : subtables_)
        if (PairAdjust(sub, left, right, value))
            break;
    // A pair that no subtable settles is cached as 0 too, so it is searched for only once.
    cache_[key] = static_cast<int16_t>(value);
    return value;
}

} // namespace eng::ui
