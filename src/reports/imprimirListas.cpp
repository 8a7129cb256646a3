// Plain lists on the roll: lists the caller already holds as rows of texts, the pending balances of
// the running accounts, the price list and the day's corrections.
#include "catalogue/DAO_Productos.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "orders/DAO_Correcciones.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"

#include <functional>

namespace
{

// Each printout builds a MarcoReporte, runs its body through ejecutar and puts its lines between
// abrir and cerrar. Lists that arrive as rows of texts are walked by index from row 1; the simpler
// ones pass listaTextos a lambda that lays out a row, usually one left and one right text through
// izquierdaDerecha. The other reports read a Recordset from a DAO and advance it to Eof, turning
// amounts that come as text back into numbers before formatting them. Where an empty result should
// use no paper, the body returns before abrir, so neither opening nor closing is printed.
const QString kDocumento = QStringLiteral("Courier 14 CPI");

// The rows from 1 on (row 0 is never printed), each laid out by `fila`, within the frame of the
// operation: its opening with the title, then the closing.
void listaTextos(imprimir& impresion, const QString& operacion, const QList<QStringList>& lista,
                 const QString& titulo, const std::function<void(MarcoReporte&, const QStringList&)>& fila)
{
    MarcoReporte marco(impresion, operacion, titulo);
    marco.ejecutar([&] {
        marco.abrir();
        // An empty list, or one holding only row 0, still prints the opening and the closing.
        for (int r = 1; r < lista.size(); ++r)
            fila(marco, lista[r]);
        marco.cerrar();
    });
}

// The left text from column 1, then the right one ending on column 39 by its untrimmed length.
void izquierdaDerecha(MarcoReporte& marco, const QString& izquierda, const QString& derecha)
{
    ObjetoImpresora& objeto = marco.impresora();
    objeto.texto(izquierda);
    // A 5-character text starts at column 40 - 5 = 35 and fills 35 to 39. Trailing blanks count as
    // characters, so a padded text ends visibly further left.
    objeto.tab(MarcoReporte::kAncho - static_cast<int>(derecha.size()));
    objeto.texto(derecha);
    objeto.finLinea();
}

} // namespace

void imprimir::ListaCantidadNombre(const QList<QStringList>& lista, const QString& titulo)
{
    listaTextos(*this, QStringLiteral("ListaCantidadNombre"), lista, titulo,
                [](MarcoReporte& marco, const QStringList& celdas) {
                    // value() gives an empty text for a cell the row lacks, so short rows are
                    // harmless. The name is cut to 20 characters and the rest dropped, which
                    // leaves columns 21 to 39 for the right text.
                    izquierdaDerecha(marco, celdas.value(0).left(20), celdas.value(1));
                });
}

void imprimir::ListaNombreConcepto(const QList<QStringList>& lista, const QString& titulo)
{
    listaTextos(*this, QStringLiteral("ListaNombreConcepto"), lista, titulo,
                [](MarcoReporte& marco, const QStringList& celdas) {
                    izquierdaDerecha(marco, celdas.value(0), celdas.value(1));
                });
}

void imprimir::ListaNombreConceptoCantidad(const QList<QStringList>& lista, const QString& titulo)
{
    listaTextos(*this, QStringLiteral("ListaNombreConceptoCantidad"), lista, titulo,
                [](MarcoReporte& marco, const QStringList& celdas) {
                    // The cells print out of order: the row {"Arroz", "Sobrante", "3"} gives
                    // "Sobrante Arroz" on the left and "3" on column 39. Only cell 0 is cut.
                    izquierdaDerecha(marco, celdas.value(1) + QLatin1Char(' ') + celdas.value(0).left(25),
                                     celdas.value(2));
                });
}

void imprimir::ListaCantidadNombreValor(const QList<QStringList>& lista, const QString& titulo)
{
    // The name starts at column 5, so 40 characters reach column 44 and leave 45 to 56 for the
    // value. Widening it takes room from the value.
    constexpr int kAnchoNombre = 40;
    MarcoReporte marco(*this, QStringLiteral("ListaCantidadNombreValor"), titulo);
    ObjetoImpresora& objeto = impresora();
    marco.ejecutar([&] {
        marco.abrir([&] {
            objeto.setTamano(12);
            marco.regla();
            marco.centrado(titulo);
            objeto.setTamano(10);
            marco.centrado(NombreEstablecimiento);
            // The clock is read once, so the hour and the date belong to the same instant even
            // around midnight.
            const QDateTime ahora = Reloj::ahora();
            marco.linea(QStringLiteral("Hora: ") + ahora.toString(QStringLiteral("HH:mm:ss")));
            marco.linea(QStringLiteral("Fecha ") + ahora.toString(QStringLiteral("dd/MM/yyyy")));
            marco.linea();
            marco.regla();
        });
        // Set after abrir because the heading leaves the size at 10. The rows need the smaller
        // type: their columns run to 56, beyond the 39 of the other lists.
        objeto.setNegrita(false);
        objeto.setTamano(8);
        objeto.setNombreFuente(kDocumento);
        for (int r = 1; r < lista.size(); ++r) {
            const QStringList& celdas = lista[r];
            const QString cantidad = celdas.value(0);
            const QString nombre = celdas.value(1);
            const QString valor = celdas.value(2);
            objeto.tab(PosicionDerecha(cantidad, 4));
            objeto.texto(cantidad);
            objeto.tab(5);
            objeto.texto(nombre.left(kAnchoNombre));
            objeto.tab(PosicionDerecha(valor, 57));
            objeto.texto(valor);
            objeto.finLinea();
            // A 45-character name prints 40 characters beside its value and the other 5 on a line
            // of their own.
            if (nombre.size() > kAnchoNombre)
                marco.linea(nombre.mid(kAnchoNombre));
        }
        marco.cerrar();
    });
}

void imprimir::listaCxPg()
{
    MarcoReporte marco(*this, QStringLiteral("listaCxPg"));
    ObjetoImpresora& objeto = impresora();
    marco.ejecutar([&] {
        // There is no early return for an empty result: the headings and a zero total print even
        // when nothing is owed.
        Recordset filas = DAO_CxPg().ListaDeudas(false, false, false, false);
        marco.abrir();
        objeto.texto(QStringLiteral("PROVEEDOR"));
        objeto.tab(PosicionDerecha(QStringLiteral("VALOR"), 35));
        objeto.texto(QStringLiteral("VALOR"));
        objeto.finLinea();
        marco.linea();
        double total = 0;
        for (; !filas.Eof(); filas.MoveNext()) {
            if (filas.numero(QStringLiteral("i")) != 0)
                continue; // the summary row "TOTAL": the list adds its own
            // The balance comes as currency text with two decimals; read back exactly to the cent.
            const double saldo = NumeroTexto::leer(filas.texto(QStringLiteral("TOTAL")));
            // Settled accounts are left out. A negative balance is still listed and lowers the
            // total.
            if (saldo == 0)
                continue;
            const QString nombre = filas.texto(QStringLiteral("NOMBRE"));
            // The same cut serves left() and mid(), so no character of the name is lost or printed
            // twice.
            const int corte = LongitudCorte(nombre, 20);
            marco.monto(nombre.left(corte), FormatoReporte::M3(saldo));
            if (nombre.size() > corte)
                imprimeLineas(nombre.mid(corte), 25, 0, 1);
            total += saldo;
        }
        marco.linea();
        marco.monto(QStringLiteral("TOTAL"), FormatoReporte::M3(total));
        marco.cerrar();
    });
}

void imprimir::listaPrecios()
{
    MarcoReporte marco(*this, QStringLiteral("listaPrecios"));
    marco.ejecutar([&] {
        Recordset filas = DAO_Productos().DetallesProductos();
        // The printer is chosen before the check for rows, so the choice is made even when nothing
        // prints.
        marco.elegirImpresora();
        if (filas.Eof())
            return; // an empty catalogue prints nothing at all
        marco.abrir();
        // Mode 4 lists the cost column; every other mode lists the sale price.
        const QString columnaPrecio =
            ModoFuncionamiento == 4 ? QStringLiteral("Costo") : QStringLiteral("Precio");
        for (; !filas.Eof(); filas.MoveNext()) {
            // Restaurant prices come as grouped text with two decimals; read back exactly.
            const QVariant precio = filas.Fields(columnaPrecio);
            const double valor = precio.typeId() == QMetaType::QString ? NumeroTexto::leer(precio.toString())
                                                                       : precio.toDouble();
            marco.monto(filas.texto(QStringLiteral("Nombre Producto")), FormatoReporte::M1(valor));
        }
        marco.cerrar();
    });
}

void imprimir::Correciones(const QString&)
{
    MarcoReporte marco(*this, QStringLiteral("Correciones"));
    marco.ejecutar([&] {
        // The same date goes in twice, so the query's range is the single day of FechaSistema.
        Recordset filas = DAO_Correcciones().ListaCorrecionesDia(FechaSistema, FechaSistema);
        marco.elegirImpresora();
        if (filas.Eof())
            return;
        marco.abrir();
        for (; !filas.Eof(); filas.MoveNext())
            marco.linea();
        // Ended here, so that these lines never join whatever prints next.
        marco.cerrar();
    });
}
