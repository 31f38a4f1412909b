// SPDX-License-Identifier: GPL-3.0-or-later

#include "Phrases.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace calculo {

namespace {

// "name = words" a line; "#" starts a comment line; quotes keep the spaces
// at the ends of the words.
QHash<QString, QString> Read(const QString& text) {
  // Blank lines, "#" lines and lines without "=" are skipped. The name is the text before the
  // first "=", so the words may contain "=": "a = b = c" gives name "a" and words "b = c".
  QHash<QString, QString> table;
  for (const QString& line : text.split(u'\n')) {
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(u'=');
    if (trimmed.isEmpty() || trimmed.startsWith(u'#') || equals < 0) continue;
    QString words = trimmed.mid(equals + 1).trimmed();
    // Quotes are removed only when there is one at each end; a lone '"' has size 1 and is kept as
    // it is.
    if (words.size() >= 2 && words.startsWith(u'"') && words.endsWith(u'"'))
      words = words.mid(1, words.size() - 2);
    // A name that appears twice takes the words of its later line.
    table.insert(trimmed.left(equals).trimmed(), words);
  }
  return table;
}

const QHash<QString, QString>& Table() {
  // The table is built once, on first use. A missing resource gives an empty table, so every
  // phrase then comes back empty.
  static const QHash<QString, QString> table = [] {
    QFile file(QStringLiteral(":/speech/phrases.txt"));
    return file.open(QIODevice::ReadOnly) ? Read(QString::fromUtf8(file.readAll()))
                                          : QHash<QString, QString>{};
  }();
  return table;
}

}  // namespace

QString Phrase(const char* name, std::initializer_list<Slot> fills) {
  QString phrase = Table().value(QString::fromLatin1(name));
  for (const Slot& slot : fills)
    phrase.replace(u'{' + QString::fromLatin1(slot.name) + u'}', slot.value);
  return phrase;
}

}  // namespace calculo
