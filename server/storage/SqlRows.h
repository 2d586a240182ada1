// The rows a statement returned, every cell as optional text (NULL = empty
// optional); typed readers convert on access.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

class SqlRows {
public:
    using Row = std::vector<std::optional<std::string>>;

    void Add(Row row) { rows.push_back(std::move(row)); }
    std::size_t Size() const { return rows.size(); }
    bool Empty() const { return rows.empty(); }

    bool IsNull(std::size_t row, std::size_t column) const;
    std::string Text(std::size_t row, std::size_t column) const;
    // Integer cells; NULL and unparsable text read as `fallback`.
    std::int64_t Int(std::size_t row, std::size_t column, std::int64_t fallback = 0) const;

private:
    std::vector<Row> rows;
};

}  // namespace floe
