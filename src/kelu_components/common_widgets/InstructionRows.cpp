/*
 * Turns a list of texts into model rows, one per text in the same order; setting an equal list
 * neither rebuilds rows nor signals.
 */
#include "InstructionRows.h"

namespace kelu {

void InstructionRows::setTexts(const QStringList& texts) {
    if (texts == m_texts)
        return;
    m_texts = texts;
    m_model.setRows(rowsOf(m_texts));
    emit textsChanged();
}

std::vector<InstructionRow> InstructionRows::rowsOf(const QStringList& texts) {
    std::vector<InstructionRow> rows;
    rows.reserve(texts.size());
    for (const QString& text : texts)
        rows.push_back(InstructionRow({.text = text}));
    return rows;
}

} // namespace kelu
