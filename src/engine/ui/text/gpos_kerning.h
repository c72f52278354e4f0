#pragma once
// Pair kerning read from an OpenType font's GPOS table (the 'kern' feature's pair adjustment
// lookups, formats 1 and 2, also behind extension lookups). Fonts made today keep their
// kerning there rather than in the old 'kern' table that FreeType reads.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng::ui {

class GposKerning {
public:
    GposKerning() = default;
    // `table` is the raw GPOS table; a malformed or missing one gives no kerning.
    explicit GposKerning(std::vector<uint8_t> table);

    // Horizontal adjustment in font units between two glyph indices.
    int Kerning(uint32_t left, uint32_t right) const;
    bool Empty() const { return subtables_.empty(); }

private:
    uint16_t U16(size_t at) const;
    uint32_t U32(size_t at) const;
    int CoverageIndex(size_t coverage, uint32_t glyph) const;
    int ClassOf(size_t classDef, uint32_t glyph) const;
    static int ValueSize(uint16_t format);
    int XAdvance(size_t record, uint16_t format) const;
    bool PairAdjust(size_t subtable, uint32_t left, uint32_t right, int& out) const;

    std::vector<uint8_t> data_;
    std::vector<size_t> subtables_; // offsets of pair adjustment subtables, in lookup order
    mutable std::unordered_map<uint64_t, int16_t> cache_;
};

} // namespace eng::ui
