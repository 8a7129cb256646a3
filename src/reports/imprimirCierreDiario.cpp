// The consolidated daily close: the sales history's closing rows of one day or a range of days, one
// group per concept.
#include "reports/CierreDiario.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "printing/LineasImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{
const QString kFormatoFecha = QStringLiteral("yyyy/MM/dd");
constexpr int kColumnaCantidad = 28;

// Grouped whole units whatever "Facturacion Decimales" says, with the sign.
QString formatoW(double valor)
{
    const QString cifras = NumeroTexto::escribir(std::fabs(valor), 0);
    return (valor < 0 && cifras != QStringLiteral("0") ? QStringLiteral("-") : QString()) + cifras;
}

int largoCifras(double cantidad)
{
    return static_cast<int>(LineasImpresion::textoNumero(cantidad).trimmed().size());
}

void lineaFila(MarcoReporte& marco, const QString& nombre, const QString& concepto, double cantidad,
               double valor)
{
    ObjetoImpresora& objeto = marco.impresora();
    // Courtesies carry no value: the quantity ends where the amounts end, on the line's last column
    // but one.
    const bool cortesia = concepto == QStringLiteral("Cortesias");
    const double unidades = std::fabs(cantidad);
    const int columna = (cortesia ? MarcoReporte::kAncho - 1 : kColumnaCantidad) - largoCifras(unidades);
    // The name takes every column before its quantity (a name such as "Ingresos Efectivo" stays on
    // its line); only a longer one goes on at a blank on the next line.
    const qsizetype corte = std::min<qsizetype>(imprimir::LongitudCorte(nombre, columna), nombre.size());
    objeto.texto(nombre.left(corte));
    objeto.tab(columna);
    objeto.numero(unidades);
    if (!cortesia)
        marco.alDerecha(formatoW(valor));
    objeto.finLinea();
    if (nombre.size() > corte)
        marco.linea(nombre.mid(corte));
}
// What the closed invoices took in: their numbers, their sales and every payment medium. A range
// without settled invoices prints nothing here.
void resumenCaja(MarcoReporte& marco, const Dao_ConGen::ResumenCaja& caja)
{
    if (caja.facturas == 0)
        return;
    marco.linea(QStringLiteral("FACTURAS No. %1 A %2").arg(caja.primeraFactura).arg(caja.ultimaFactura));
    marco.monto(QStringLiteral("CANTIDAD DE FACTURAS"), QString::number(caja.facturas));
    marco.monto(QStringLiteral("TOTAL VENTAS"), formatoW(caja.ventas));
    marco.regla();
    marco.linea(QStringLiteral("FORMAS DE PAGO"));
    double recibido = 0;
    for (const auto& [medio, valor] : caja.medios) {
        marco.monto(medio, formatoW(valor));
        recibido += valor;
    }
    marco.monto(QStringLiteral("TOTAL RECIBIDO"), formatoW(recibido));
    marco.regla();
}
} // namespace

void imprimirCierreDiario(imprimir& impresion, const QString& fecha, const QString& fecha1,
                          const DatosCierreDiario& datos)
{
    MarcoReporte marco(impresion, QStringLiteral("CierreDiario"));
    if (!marco.impresoraDisponible())
        return;
    QDate desde, hasta;
    if (!fechasCierre(fecha, fecha1, desde, hasta))
        return;
    marco.ejecutar([&] {
        Recordset filas = datos(desde, hasta);
        const Dao_ConGen::ResumenCaja caja = Dao_ConGen().resumenCaja(desde, hasta);
        marco.abrir([&] {
            if (desde == hasta)
                marco.lineaReloj(desde.toString(kFormatoFecha));
            else
                marco.linea(QStringLiteral("De la fecha ") + desde.toString(kFormatoFecha) +
                            QStringLiteral(" a la Fecha ") + hasta.toString(kFormatoFecha));
        });
        resumenCaja(marco, caja);
        QString grupo;
        double total = 0;
        for (; !filas.Eof(); filas.MoveNext()) {
            const QString concepto = filas.texto(QStringLiteral("Concepto"));
            // The concept is compared exactly: letter case counts.
            if (concepto != grupo) {
                if (!grupo.isEmpty()) {
                    marco.monto(QStringLiteral("TOTAL "), formatoW(total));
                    marco.regla();
                }
                grupo = concepto;
                marco.linea(grupo.toUpper());
                total = 0;
            }
            const QVariant nombre = filas.Fields(0);
            const double valor = filas.numero(QStringLiteral("VAL"));
            lineaFila(marco, nombre.isNull() ? QString() : nombre.toString(), concepto,
                      filas.numero(QStringLiteral("CANT")), valor);
            total += valor;
        }
        // The last group, the cash, never gets a total.
        marco.cerrar();
    });
}

Recordset datosCierreHistoria(const QDate& desde, const QDate& hasta)
{
    QString primera = desde.toString(QStringLiteral("yyyy-MM-dd"));
    QString ultima = hasta.toString(QStringLiteral("yyyy-MM-dd"));
    return DAO_Rvent().DatosCierre(primera, ultima);
}

bool fechasCierre(const QString& fecha, const QString& fecha1, QDate& desde, QDate& hasta)
{
    desde = Utilidades::LeerFecha(fecha.trimmed().isEmpty() ? FechaSistema : fecha);
    hasta = fecha1.trimmed().isEmpty() ? desde : Utilidades::LeerFecha(fecha1);
    if (desde.isValid() && hasta.isValid())
        return true;
    ModuleMsg::MensajeAdvertencia(QStringLiteral("Fecha no valida"));
    return false;
}

void imprimir::CierreDiario(const QString& fecha, const QString& fecha1)
{
    imprimirCierreDiario(*this, fecha, fecha1, datosCierreHistoria);
}
