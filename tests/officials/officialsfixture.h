#pragma once

#include "../registry/tabfixture.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace dz::test {

// Answers English captions that the program's translation file does not hold yet (new captions reach it
// when translations are merged); whatever the file holds wins.
class FallbackTranslator : public QTranslator {
public:
    void add(const char* context, const char* source, const char* english)
    {
        m_texts.insert(QLatin1String(context) + QLatin1Char('\x1f') + QString::fromUtf8(source),
                       QString::fromUtf8(english));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (m_asking || !english)
            return {};
        m_asking = true;
        const QString stored = QCoreApplication::translate(context, source, disambiguation, n);
        m_asking = false;
        if (stored != QString::fromUtf8(source))
            return stored;
        return m_texts.value(QLatin1String(context) + QLatin1Char('\x1f') + QString::fromUtf8(source));
    }

    bool english = true; // only the English interface takes these texts

private:
    QHash<QString, QString> m_texts;
    mutable bool m_asking = false;
};

} // namespace dz::test
