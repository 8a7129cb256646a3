#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The logic of the daily sales goals, without widgets: 19 days from five days before the business
// date, each with its goal (stored in Program as a "Meta Asignada" row) or "Sin Asignar", edited as
// text and written back on closing.
class FrmAsigMetasModelo
{
public:
    struct Dia {
        QDate fecha;       // kept with the row, never read back from its text
        QString meta;      // as shown: a grouped number, "Sin Asignar", or empty after Delete
        QString diaSemana; // "Domingo" ... "Sabado"
        QString leida;     // the goal as loaded: an untouched day is not written again
    };

    static QString sinAsignar() { return QStringLiteral("Sin Asignar"); }

    // `decimales`: goals are shown with two decimals (else whole pesos).
    void cargar(const QDate& negocio, bool decimales);
    const QList<Dia>& dias() const { return m_dias; }

    // A goal typed for the day at `indice`: a number the typed-value rule takes (whole pesos unless
    // billing has decimals) is shown grouped and kept; anything else is told with the rule's message,
    // changes nothing and gives false.
    bool fijarMeta(int indice, const QString& texto);
    // Delete on the goal cell: empties it (the stored goal stays).
    void borrarMeta(int indice);
    // Backspace on the goal cell: its last character goes.
    void recortarMeta(int indice);

    // Writes every changed day whose cell holds a number, in one transaction: the day's first goal row takes
    // it, or a new row is added with the goal in whole pesos. Empty cells and "Sin Asignar" change
    // nothing. Database errors reach the caller.
    void guardar();

private:
    QString formatear(double valor) const;

    QList<Dia> m_dias;
    bool m_decimales = false;
};
