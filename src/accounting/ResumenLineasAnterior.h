#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One row of a day-close section as the summary reads it.
struct FilaSeccion {
    QString concepto;
    QString nombreProducto;
    double cantidad = 0;
    double valor = 0;
    QString codigoAB; // product code
    QString codigoC;  // account code
    QString tercero;
};

// One row of the summary grid: seven cells; group rows are hidden, the total row is shown.
struct FilaResumenSeccion {
    QStringList celdas;
    bool oculta = false;
};

struct ResumenSeccion {
    QList<FilaResumenSeccion> filas;
    double numeroLinea = 0;      // the line number after the section
    qint32 comprasConCuenta = 0; // purchases posted to their own account, in whole pesos
    double totalSeccion = 0;
    QString terceroLinea; // the third party of the last ingredient group, or of the first row
};

// The earlier per-section summary of the day close: one hidden row per run of rows with the same
// concept and product name (summed quantity and value, product code, account code), then the
// section's total row, which carries 414015001 for "Venta Diaria" and 620501001 for "Compras y
// Gastos Diario". Rows of one concept, and of one product within it, must come together. A group
// whose product is an ingredient (`esInsumo`, by name) carries no account; a purchase with a
// nine-character account that is no ingredient adds its value to comprasConCuenta, which is rounded
// to whole pesos (halves away from zero) after each addition. `numeroLinea` advances by one per row added.
// Values are formatted as the reports do, with decimals when "Facturacion Decimales" is on.
ResumenSeccion ResumenLineasAnterior(const QList<FilaSeccion>& filas, const QString& titulo,
                                     const QString& etiquetaTotal, double numeroLinea,
                                     const std::function<bool(const QString& nombre)>& esInsumo);
