/*
 * Turns typed values into SQL literals and gathers rows into multi-row INSERT statements that go
 * to a buffered file sink. A Row made by TableWriter::row() opens its row in the constructor
 * through beginRow, appends each value to the writer's pending statement, and closes the row in
 * its destructor through endRow, which checks the value count against the columns. A statement
 * ends at rowsPerStatement rows or at the byte limit, and finish then hands it to OutputSink,
 * which writes to the FILE once a chunk fills. Rows of one writer must be written one after
 * another, because each appends to the same statement text.
 */
#include "sqlwriter.h"

#include <cstdlib>

namespace demo {

namespace {
// A statement grows past this only by a single row; keeps well under max_allowed_packet.
constexpr size_t kMaxStatementBytes = 2 * 1024 * 1024;
} // namespace

void OutputSink::write(std::string_view text)
{
    // Text only collects in memory until the buffer reaches kChunk (1 MiB), so most calls do no
    // file I/O.
    m_buffer.append(text);
    if (m_buffer.size() >= kChunk)
        flush();
}

bool OutputSink::flush()
{
    // After the first failed write m_ok stays false, and later buffers are dropped instead of
    // written. The buffer is cleared either way, so memory does not grow after a failure.
    if (!m_buffer.empty() && m_ok) {
        if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
            m_ok = false;
    }
    m_buffer.clear();
    if (m_ok && std::fflush(m_file) != 0)
        m_ok = false;
    return m_ok;
}

void appendHex(std::string& out, const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    const size_t start = out.size();
    // Sizes the output once: two characters for the 0x prefix plus two per byte, so 3 bytes take 8
    // characters. The digits are then filled in through a raw pointer.
    out.resize(start + 2 + size_t(bytes.size()) * 2);
    char* p = out.data() + start;
    *p++ = '0';
    *p++ = 'x';
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *p++ = digits[b >> 4];
        *p++ = digits[b & 15];
    }
}

void appendString(std::string& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Backslashes and control bytes mean different things depending on sql_mode
    // (NO_BACKSLASH_ESCAPES); such rare values go out as a charset-tagged hex literal instead.
    bool plain = true;
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        // Newline and tab stay in the quoted form. A backslash or any other byte below 0x20 sends
        // the whole value to the hex form.
        if (c == '\\' || (b < 0x20 && c != '\n' && c != '\t')) {
            plain = false;
            break;
        }
    }
    if (!plain) {
        // The charset introducer makes the server read the hex literal as UTF-8 text rather than
        // as binary.
        out += "_utf8mb4 ";
        appendHex(out, utf8);
        return;
    }
    out += '\'';
    for (char c : utf8) {
        // Doubling a single quote escapes it in every sql_mode, so it's is written as 'it''s'.
        if (c == '\'')
            out += '\'';
        out += c;
    }
    out += '\'';
}

// m_out refers to the writer's statement string. beginRow runs before any value is appended, so
// the header or the ",\n" between rows comes first.
Row::Row(TableWriter& writer) : m_writer(writer), m_out(writer.m_statement)
{
    m_writer.beginRow();
}

Row::~Row()
{
    m_writer.endRow(m_columns);
}

void Row::separator()
{
    // The post-increment both counts the value and leaves the first value of the row without a
    // comma.
    if (m_columns++ > 0)
        m_out += ',';
}

Row& Row::operator<<(int value)
{
    separator();
    m_out += std::to_string(value);
    return *this;
}

Row& Row::operator<<(long long value)
{
    separator();
    m_out += std::to_string(value);
    return *this;
}

Row& Row::operator<<(const QString& value)
{
    separator();
    // A null QString is written as NULL, while an empty but non-null one is written as ''.
    if (value.isNull())
        m_out += "NULL";
    else
        appendString(m_out, value);
    return *this;
}

Row& Row::operator<<(const QDate& value)
{
    separator();
    if (!value.isValid()) {
        m_out += "NULL";
        return *this;
    }
    char text[16];
    std::snprintf(text, sizeof text, "'%04d-%02d-%02d'", value.year(), value.month(), value.day());
    m_out += text;
    return *this;
}

Row& Row::operator<<(Null)
{
    separator();
    m_out += "NULL";
    return *this;
}

Row& Row::operator<<(Dec value)
{
    separator();
    // The sign is written separately because a/100 drops it for values from -99 to -1. For
    // example, -5 becomes -0.05.
    const int v = value.hundredths;
    if (v < 0)
        m_out += '-';
    const int a = std::abs(v);
    m_out += std::to_string(a / 100);
    m_out += '.';
    m_out += char('0' + (a % 100) / 10);
    m_out += char('0' + a % 10);
    return *this;
}

Row& Row::operator<<(Blob value)
{
    separator();
    // Three cases: a null array is written as NULL, an empty array as '', and anything else as a
    // hex literal.
    if (value.bytes.isNull())
        m_out += "NULL";
    else if (value.bytes.isEmpty())
        m_out += "''";
    else
        appendHex(m_out, value.bytes);
    return *this;
}

Row& Row::operator<<(Raw value)
{
    separator();
    // Inserted verbatim with no quoting, so the caller's text must already be valid SQL.
    m_out += value.sql;
    return *this;
}

TableWriter::TableWriter(OutputSink& sink, std::string table, std::vector<std::string> columns, int rowsPerStatement)
    : m_sink(sink), m_table(std::move(table)), m_columns(std::move(columns)), m_rowsPerStatement(rowsPerStatement)
{
    // The column list is built once, with backquoted names, and reused for every statement of this
    // table.
    m_header = "INSERT INTO `" + m_table + "` (";
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0)
            m_header += ',';
        m_header += '`' + m_columns[i] + '`';
    }
    m_header += ") VALUES\n";
}

void TableWriter::beginRow()
{
    // The first row of a statement starts from a fresh copy of the header. Each later row is
    // joined to the previous one with ",\n".
    if (m_rowsInStatement == 0)
        m_statement = m_header;
    else
        m_statement += ",\n";
    m_statement += '(';
}

void TableWriter::endRow(int columns)
{
    // A row with too many or too few values would make invalid SQL, so the program stops at once.
    if (columns != int(m_columns.size())) {
        std::fprintf(stderr, "dazizura-demo: internal error: %s row has %d values for %d columns\n", m_table.c_str(),
                     columns, int(m_columns.size()));
        std::abort();
    }
    m_statement += ')';
    ++m_rowsInStatement;
    ++m_total;
    // The statement closes at the row limit or at 2 MiB. Because the size is checked only after a
    // row, one large row can push it past the limit.
    if (m_rowsInStatement >= m_rowsPerStatement || m_statement.size() >= kMaxStatementBytes)
        finish();
}

void TableWriter::finish()
{
    // Does nothing when no row is pending. A destructor call after an explicit finish therefore
    // writes nothing.
    if (m_rowsInStatement == 0)
        return;
    m_statement += ";\n";
    m_sink.write(m_statement);
    m_statement.clear();
    m_rowsInStatement = 0;
}

} // namespace demo
