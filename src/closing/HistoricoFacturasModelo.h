#pragma once

#include "orders/DatosCuenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the invoice history shows and does, without widgets: the list of the invoices of a range of
// closed days, the invoice shown in detail, stepping and searching by number, reprints and the
// customer of an invoice.
//
// The invoice shown (number, table, date) is kept apart from the number being typed or stepped to:
// a number that is found nowhere leaves the shown invoice, and everything that acts on "the invoice"
// (reprint, customer) acts on the one shown.
class HistoricoFacturasModelo
{
public:
    static const QStringList kTitulosLista; // the twelve columns of the list

    struct FilaLista {
        qint64 numero = 0;
        QString mesa;
        QString fecha;      // stored form
        QStringList celdas; // the twelve cells
    };
    struct FacturaMostrada {
        qint64 numero = 0;
        QString mesa;
        QString fecha; // stored form; empty for a voided invoice found only in the corrections log
        DatosCuenta cuenta;
    };
    // One row of a detail grid: a caption and a value (the lines grid has three cells).
    using FilaDetalle = QStringList;

    // Prints one invoice of a closed day; replaced by tests.
    std::function<void(qint64 numero, const QString& mesa, const QString& fecha)> imprimirFactura;

    HistoricoFacturasModelo();

    // ---- The list ----
    // Loads the range and tells how it went (avisarCarga). The first and last numbers change only
    // when the range has invoices.
    void CargarFacturasDia(const QDate& desde, const QDate& hasta);
    // The same in two steps, so that a screen shows the list before its message is read over it.
    void cargarLista(const QDate& desde, const QDate& hasta);
    // An empty list tells "El dia no registra facturas ", then every load "proceso terminado".
    void avisarCarga() const;
    const QList<FilaLista>& lista() const { return m_lista; }
    qint64 primeraFactura() const { return m_primera; }
    qint64 ultimaFactura() const { return m_ultima; }
    qint64 facturaActual() const { return m_actual; }
    // The stepping starts from the last listed invoice (on opening); nothing is shown.
    void situarEnUltima() { m_actual = m_ultima; }
    // "Desde <first> Hasta <last>", empty before any invoice was listed.
    QString desdeHasta() const;
    // "Fecha " and the listed range.
    QString fechaSeleccionada() const;
    static QString tituloExportacion(const QDate& desde, const QDate& hasta);

    // ---- The invoice shown ----
    bool hayFacturaMostrada() const { return m_mostrada.numero != 0; }
    const FacturaMostrada& mostrada() const { return m_mostrada; }
    // Each shows the invoice when it is found (from the corrections log when its history is worth
    // nothing) and answers whether the shown invoice changed.
    bool seleccionarFila(int indice);
    // A row of the list as the grid shows it: its number, table and date.
    bool seleccionarFactura(qint64 numero, const QString& mesa, const QString& fecha);
    // The invoice whose number is typed ("1.234" is 1234); a text that names no invoice finds none.
    bool buscar(const QString& texto);
    bool primera();
    bool anterior();
    bool siguiente();
    bool ultima();

    // ---- Detail panel ----
    QList<FilaDetalle> lineas() const;
    QList<FilaDetalle> totales() const;
    QList<FilaDetalle> impuestos() const; // empty when the invoice has no rate
    QList<FilaDetalle> detalles() const;
    static QString etiquetaMesa(const QString& mesa);

    // ---- Actions on the shown invoice ----
    // Marks the shown invoice as reprinted and prints it; false when none is shown.
    bool ReimprimirFactura();
    // Asks for the customer and writes it on the shown invoice's date; false when nothing changed.
    bool asignarCliente();
    // Prints every invoice of a copy of the list, telling the progress ("Imprime i/n"), then
    // "Proceso finalizado".
    void imprimirTodas(const std::function<void(const QString&)>& progreso);

private:
    bool mostrar(qint64 numero, const QString& mesa, const QString& fecha);
    bool irA(qint64 numero);

    QList<FilaLista> m_lista;
    QDate m_desde, m_hasta;
    qint64 m_primera = 0;
    qint64 m_ultima = 0;
    qint64 m_actual = 0;
    FacturaMostrada m_mostrada;
};
