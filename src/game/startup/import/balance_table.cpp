/*
 * Turns the CSV text of a sheet into rows of cell texts and reads those cells as numbers, flags
 * and plain text. GetTableFromCsv only splits, so the stored cells keep their quotes and outer
 * blanks; TryGetRaw removes both when a cell is read, and the typed readers reach it through
 * GetRaw. GetRaw also sets the row's cursor, from which the GetNext readers go on. The editing
 * methods of BalanceTable work on the stored texts and shift the indexes that later reads use, so
 * headings are removed before rows are addressed by number.
 */
#include "game/startup/import/balance_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/framework/helpers/saturating.h"

namespace veloria {

namespace {

// The result is a view into the caller's text and is valid only as long as that text. The cast
// keeps std::isspace defined for the negative char values that UTF-8 bytes can have.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

// Succeeds only if the number takes up the whole trimmed text. For "12a" it returns false although
// `value` already holds 12, so callers must not use `value` after a failure.
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    text = Trim(text);
    // Only the minus is known to the parser; a leading plus is allowed as well.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
bool ParseDecimal(std::string_view text, Number& value) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    // std::from_chars ignores the locale, so the decimal mark must be a point; GetFloat and
    // GetDouble replace commas before they call this.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Not-a-number and infinities are no balance values.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

// Works in two passes: the first joins records that span lines, the second cuts lines and cells.
// Both flip a flag at each quote, so a doubled quote flips it twice and changes nothing. The line
// a,"b,c" gives the two cells a and "b,c", the latter still quoted.
std::vector<std::vector<std::string>> GoogleSheetUtils::GetTableFromCsv(std::string_view text) {
    // A line break inside a quoted cell becomes the two characters \ and n, so each record stays on one line.
    std::string flat;
    flat.reserve(text.size());
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted && c == '\n') {
            flat += "\\n";
        } else {
            flat += c;
        }
    }
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    // The comparison includes the end position, so empty text gives one row with one empty cell,
    // and text ending in a line break gives such a row last.
    while (start <= flat.size()) {
        auto end = flat.find('\n', start);
        if (end == std::string::npos) end = flat.size();
        const std::string_view line(flat.data() + start, end - start);
        std::vector<std::string> cells;
        std::string cell;
        bool inQuotes = false;
        for (char c : line) {
            if (c == '"') inQuotes = !inQuotes;
            if (c == ',' && !inQuotes) {
                cells.push_back(std::move(cell));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // cell is collected.
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells.push_back(std::move(cell));
        rows.push_back(std::move(cells));
        start = end + 1;
    }
    return rows;
}

// Moves the cursor even when the column is past the end: after GetInt(4), GetNextInt reads column
// 5. TryGetRaw leaves the cursor alone.
std::string BalanceRow::GetRaw(std::size_t column) {
    _currentColumnIndex = column;
    std::string text;
    TryGetRaw(column, text);
    return text;
}

// Returns false only past the end of the row; an empty cell is a success with empty text. Blanks
// inside the quotes are kept.
bool BalanceRow::TryGetRaw(std::size_t column, std::string& text) {
    text.clear();
    if (column >= Columns.size()) return false;
    std::string_view cell = Trim(Columns[column]);
    // The size check keeps a cell that is a single quote from counting as both the opening and the
    // closing one, which would make the length below wrap around.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
        cell = cell.substr(1, cell.size() - 2);
        for (std::size_t i = 0; i < cell.size(); ++i) {
            text += cell[i];
            // Skips the second of two quotes, so "say ""hi""" is read as say "hi".
            if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
        }
        return true;
    }
    text = cell;
    return true;
}

// Tries the text as it is, then without quotes and commas, then without dots too, so "1,250" gives
// 1250 and "1.250.000" gives 1250000. A number outside the 32-bit range fails all three tries and
// gives 0.
std::int32_t BalanceRow::GetInt(std::size_t column) {
    const std::string text = GetRaw(column);
    std::int32_t value = 0;
    if (ParseWhole(text, value)) return value;
    if (ParseWhole(Without(text, "\","), value)) return value;
    if (ParseWhole(Without(text, "\",."), value)) return value;
    return 0;
}

// Here a comma is a decimal mark, not a group mark as in GetInt: "2,5" gives 2.5, while "1,250.5"
// ends up with two points and gives 0.
float BalanceRow::GetFloat(std::size_t column) {
    std::string text = Without(GetRaw(column), "\"");
    std::replace(text.begin(), text.end(), ',', '.');
    float value = 0;
    return ParseDecimal(text, value) ? value : 0;
}

// Unlike GetFloat, this also drops spaces inside the number: "12 500,5" gives 12500.5.
double BalanceRow::GetDouble(std::size_t column) {
    std::string text = Without(GetRaw(column), " \"");
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    return ParseDecimal(text, value) ? value : 0;
}

// Follows the comma rule of GetDouble, so "1,250" is 1.25 before rounding. Whole numbers are exact
// up to 2^53, the limit of a double.
std::int64_t BalanceRow::GetLong(std::size_t column) { return RoundToInt<std::int64_t>(GetDouble(column)); }

// Only "+" and "true" in any letter case count as true; "1" and "yes" give false.
bool BalanceRow::GetBool(std::size_t column) {
    std::string text = GetRaw(column);
    if (text == "+") return true;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

bool BalanceRow::EnumNameMatches(std::string_view name, std::string_view text) {
    return std::ranges::equal(name, text, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

BalanceTable::BalanceTable(std::string_view csv) : BalanceTable(GoogleSheetUtils::GetTableFromCsv(csv)) {}

BalanceTable::BalanceTable(const std::vector<std::vector<std::string>>& rows) {
    for (const auto& cells : rows) Rows.emplace_back(cells);
}

// The count is capped at the number of rows, so a larger one empties the table instead of moving
// the iterator past the end.
void BalanceTable::RemoveHeaderRows(std::size_t count) {
    Rows.erase(Rows.begin(), Rows.begin() + static_cast<std::ptrdiff_t>(std::min(count, Rows.size())));
}

void BalanceTable::RemoveColumns(std::size_t fromIndex) {
    for (auto& row : Rows) {
        if (row.Columns.size() > fromIndex) row.Columns.resize(fromIndex);
    }
}

// The cells A, empty, empty, B become A, A, A, B. Empty cells above the first text stay empty, and
// rows too short for the column are skipped without forgetting the last text. A heading still in
// place would be copied down as well, so RemoveHeaderRows goes first.
void BalanceTable::FillColumn(std::size_t column) {
    std::string last;
    for (auto& row : Rows) {
        if (column >= row.Columns.size()) continue;
        if (row.Columns[column].empty()) {
            row.Columns[column] = last;
        } else {
            last = row.Columns[column];
        }
    }
}

void BalanceTable::FillRow(std::size_t row) {
    if (row >= Rows.size()) return;
    std::string last;
    for (auto& cell : Rows[row].Columns) {
        if (cell.empty()) {
            cell = last;
        } else {
            last = cell;
        }
    }
}

// The handler gets trimmed, unquoted texts, so a cell holding just two quotes counts as empty.
// Reading through GetRaw leaves the row's cursor on the last column visited.
void BalanceTable::ForEach(std::size_t row, std::size_t firstColumn,
                           const std::function<void(const std::string&)>& handler, bool includeEmpty) {
    if (row >= Rows.size()) return;
    auto& cells = Rows[row];
    for (std::size_t column = firstColumn; column < cells.Columns.size(); ++column) {
        std::string text = cells.GetRaw(column);
        if (!text.empty() || includeEmpty) handler(text);
    }
}

}  // namespace veloria
