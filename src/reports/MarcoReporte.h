#pragma once

#include "reports/OperacionesReporte.h"

#include <QString>

#include <functional>

class imprimir;
class ObjetoImpresora;

// The frame every printed report is written with: it opens and closes the report's document as the
// report's row of OperacionReporte says, and gives the body elements the reports share. Lines go to
// the program's one current printer (ObjetoImpresora), on 40 columns of "Courier 14 CPI" at size 10.
//
// A report is written as
//
//     MarcoReporte marco(*this, QStringLiteral("CuadreCaja"));
//     if (!marco.impresoraDisponible())     // step 1, when the row has it: nothing printed or shown
//         return;
//     ...read the data...
//     marco.ejecutar([&] {
//         marco.abrir();                     // printer, font, the opening lines of the row
//         ...the body: marco.monto(...), marco.regla(), marco.encabezadoGrupo(...)...
//         marco.cerrar();                    // the closing lines of the row, then the document ends
//     });
//
// Failures are not trapped: a read or printer error inside ejecutar drops the document being
// written (its lines never join the next printout) and reaches the caller.
class MarcoReporte
{
public:
    static constexpr int kAncho = 40;

    // `titulo` replaces the row's title when it is not empty (the lists print the title they are
    // given).
    MarcoReporte(imprimir& impresion, const QString& operacion, const QString& titulo = QString());

    const OperacionReporte::Operacion& operacion() const { return m_operacion; }

    // True when the current printer answers (before any printer is chosen); shows nothing.
    bool impresoraDisponible();
    // Runs the body; on any exception the pending document is dropped and the exception passed on.
    void ejecutar(const std::function<void()>& cuerpo);

    // Ends a document left pending by an earlier printout, chooses the printer and the font of the
    // row, and prints its opening lines; `propio` prints the report's own line where the row has one.
    void abrir(const std::function<void()>& propio = {});
    // Only the first part of abrir: ends a pending document and makes the row's printer current.
    void elegirImpresora();
    // The closing lines of the row, then the end of the document.
    void cerrar();

    // ---- Body elements ----
    // A line of 35 "=".
    void regla();
    // 14 "=" ending on column 39.
    void reglaCorta();
    // A rule, the name alone on a line at size 14 in bold, back to size 10 without bold, a rule.
    void encabezadoGrupo(const QString& nombre);
    // The label from column 1, then the amount's text ending on column `ancho` − 1; when the label
    // reaches past where the text starts, the text goes to the next line at that column.
    void monto(const QString& etiqueta, const QString& texto, int ancho = kAncho);
    // The text ending on column `ancho` − 1 of the line being written (or of the next one, when the
    // line is already past where it starts or its last text would touch it); the line goes on.
    void alDerecha(const QString& texto, int ancho = kAncho);
    // The text on from where the line is; when it would pass the roll's 40 columns it ends on
    // column 39 of the next line instead.
    void seguido(const QString& texto);
    // One line of text from column 1; an empty text is a blank line. A text longer than the roll's
    // 40 columns goes on at its last blank within them, over as many lines as it needs, so that a
    // date or a figure is never cut at the paper's edge.
    void linea(const QString& texto = QString());
    void blancos(int veces);
    // K: the time "HH:mm:ss" of the program clock, then from column 22 "Fecha " and today's date
    // "dd/MM/yyyy", or the date text given (a report of another day prints its own date).
    void lineaReloj(const QString& fecha = QString());
    // A text centred on 40 columns by a tab stop to (40 − its trimmed length) / 2, halves to even.
    void centrado(const QString& texto);

    ObjetoImpresora& impresora();
    imprimir& impresion() { return m_impresion; }

private:
    void paso(const OperacionReporte::PasoReporte& paso, const std::function<void()>& propio);
    void fuente();

    imprimir& m_impresion;
    const OperacionReporte::Operacion& m_operacion;
    QString m_titulo;
};
