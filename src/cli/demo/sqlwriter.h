#pragma once

// Streams INSERT statements: one multi-row statement per table at a time, flushed every
// ~500 rows (or earlier for big blobs) so memory stays flat however many players we write.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

class OutputSink {
public:
    explicit OutputSink(FILE* file) : m_file(file) { m_buffer.reserve(kChunk + 4096); }
    ~OutputSink() { flush(); }
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    void write(std::string_view text);
    bool flush();
    bool ok() const { return m_ok; }

private:
    static constexpr size_t kChunk = 1 << 20;
    FILE* m_file;
    std::string m_buffer;
    bool m_ok = true;
};

struct Null {};
// Fixed-point number written with two decimals, e.g. Dec{18250} -> 182.50.
struct Dec {
    int hundredths;
};
// Binary value written as a hex literal; a null array is written as NULL.
struct Blob {
    const QByteArray& bytes;
};
// A key reference; 0 means "none" and is written as NULL.
struct Ref {
    int id;
};
// Already formed SQL (a number or an expression); used sparingly.
struct Raw {
    std::string_view sql;
};

// Appends one SQL literal to out.
void appendString(std::string& out, const QString& text);
void appendHex(std::string& out, const QByteArray& bytes);

class TableWriter;

class Row {
public:
    explicit Row(TableWriter& writer);
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    Row& operator<<(int value);
    Row& operator<<(long long value);
    Row& operator<<(bool value) { return *this << int(value); }
    Row& operator<<(const QString& value);
    Row& operator<<(const char* value) { return *this << QString::fromUtf8(value); }
    Row& operator<<(const QDate& value);
    Row& operator<<(Null);
    Row& operator<<(Dec value);
    Row& operator<<(Blob value);
    Row& operator<<(Raw value);
    Row& operator<<(Ref value) { return value.id ? *this << value.id : *this << Null{}; }
    template <typename T> Row& operator<<(const std::optional<T>& value)
    {
        if (value)
            return *this << *value;
        return *this << Null{};
    }

private:
    void separator();
    TableWriter& m_writer;
    std::string& m_out;
    int m_columns = 0;
};

class TableWriter {
public:
    TableWriter(OutputSink& sink, std::string table, std::vector<std::string> columns, int rowsPerStatement = 500);
    ~TableWriter() { finish(); }
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    Row row() { return Row(*this); }
    // Ends the pending statement, if any.
    void finish();
    long long rowCount() const { return m_total; }
    int columnCount() const { return int(m_columns.size()); }

private:
    friend class Row;
    void beginRow();
    void endRow(int columns);

    OutputSink& m_sink;
    std::string m_table;
    std::vector<std::string> m_columns;
    std::string m_header;
    std::string m_statement;
    int m_rowsPerStatement;
    int m_rowsInStatement = 0;
    long long m_total = 0;
};

} // namespace demo
