// The inventory printouts: the count register, the shortages and surpluses of the latest count and
// of a month, and the stock balance list.
#include "foundation/base/Utilidades.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/clsInsumos.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/CantidadesInventario.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"

namespace
{

const QString kDocumento = QStringLiteral("Courier 14 CPI");
constexpr int kCorteNombre = 20;
constexpr int kColumnaCantidad = 30;
constexpr int kColumnaNombreSaldo = 10;
constexpr int kLargoNombreSaldo = 25;
const QString kCentimetros = QStringLiteral("Centimetos Cubicos");

QString fechaCorta(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Name, quantity ending on column 29 and unit ending on column 39; the rest of a long name below.
// `largo` is the length the name is compared with to decide whether a rest follows.
void detalle(MarcoReporte& marco, const QString& nombre, int largo, const QString& cantidad,
             const QString& unidad)
{
    ObjetoImpresora& objeto = marco.impresora();
    const int corte = imprimir::LongitudCorte(nombre, kCorteNombre);
    objeto.texto(nombre.left(corte));
    objeto.tab(imprimir::PosicionDerecha(cantidad, kColumnaCantidad));
    objeto.texto(cantidad);
    objeto.tab(imprimir::PosicionDerecha(unidad, MarcoReporte::kAncho));
    objeto.texto(unidad);
    objeto.finLinea();
    if (largo > corte)
        marco.linea(nombre.mid(corte));
}

// The printer and the font name the three count reports take before they know whether they print.
void prepararConteo(MarcoReporte& marco)
{
    marco.elegirImpresora();
    marco.impresora().setNombreFuente(kDocumento);
}

// A heading of the monthly report: the text in bold at its size, then back to size 10.
void titulo(MarcoReporte& marco, const QString& texto, double puntos)
{
    ObjetoImpresora& objeto = marco.impresora();
    objeto.setTamano(puntos);
    objeto.setNegrita(true);
    marco.linea(texto);
    objeto.setTamano(10);
    objeto.setNegrita(false);
}

// After the opening lines of the count reports: bold off and a rule.
void finApertura(MarcoReporte& marco)
{
    marco.impresora().setNegrita(false);
    marco.regla();
}

} // namespace

void imprimir::InconsistenciasInventario(int numeroLista, const QString& nombreLista)
{
    // The count screen passes 0 when no list is chosen: there is no count of "no list" to show.
    if (numeroLista == 0)
        return;
    MarcoReporte marco(*this, QStringLiteral("InconsistenciasInventario"));
    marco.ejecutar([&] {
        Recordset filas = DAO_MovInv().InconsistenciasHoy(numeroLista);
        prepararConteo(marco);
        if (filas.Eof())
            return;
        const QDate ayer = Utilidades::LeerFecha(FechaSistema).addDays(-1);
        marco.abrir([&] {
            marco.linea(QStringLiteral("Inconsistencias de Inventario "));
            marco.linea(nombreLista);
            marco.linea(QStringLiteral("Dia ") + fechaCorta(ayer));
        });
        finApertura(marco);
        QString grupo;
        for (; !filas.Eof(); filas.MoveNext()) {
            const QVariant concepto = filas.Fields(QStringLiteral("Concepto"));
            if (!concepto.isNull() && concepto.toString() != grupo) {
                grupo = concepto.toString();
                impresora().setTamano(10);
                marco.encabezadoGrupo(grupo.toUpper());
            }
            const QVariant medida = filas.Fields(QStringLiteral("medida"));
            // Every ingredient has a unit; one without prints as the register prints it.
            QString unidad = medida.isNull() ? QStringLiteral("Unidad") : medida.toString();
            if (unidad == kCentimetros)
                unidad = QStringLiteral("CC");
            const QString nombre = filas.texto(QStringLiteral("nombre"));
            detalle(marco, nombre, static_cast<int>(nombre.size()),
                    CantidadInventario::Q1(filas.numero(QStringLiteral("cantidad"))), unidad);
        }
        marco.cerrar();
    });
}

void imprimir::InconsistenciasInventarioMes(int numeroLista, const QString& nombreLista, int numeroMes)
{
    MarcoReporte marco(*this, QStringLiteral("InconsistenciasInventarioMes"));
    marco.ejecutar([&] {
        Recordset filas = DAO_MovInv().InconsistenciasMes(numeroLista, numeroMes);
        prepararConteo(marco);
        if (filas.Eof())
            return;
        marco.abrir([&] { marco.linea(QStringLiteral("Inconsistencias de Inventario ") + nombreLista); });
        finApertura(marco);
        ObjetoImpresora& objeto = impresora();
        // The concept is not forgotten when the day changes.
        QString dia, concepto;
        for (; !filas.Eof(); filas.MoveNext()) {
            const QString fecha = filas.texto(QStringLiteral("Fecha"));
            if (fecha != dia) {
                dia = fecha;
                marco.regla();
                const QDate leida = Utilidades::LeerFecha(fecha);
                titulo(marco, QStringLiteral("Dia ") + (leida.isValid() ? fechaCorta(leida) : fecha), 16);
            }
            const QString nuevo = filas.texto(QStringLiteral("Concepto"));
            if (nuevo != concepto) {
                concepto = nuevo;
                marco.regla();
                titulo(marco, concepto.toUpper(), 12);
                marco.regla();
            }
            // A missing or zero measure would leave the quantity undefined: it counts as 1.
            double medida = filas.numero(QStringLiteral("cantidadmedida"));
            if (medida == 0)
                medida = 1;
            const QString nombre = filas.texto(QStringLiteral("nombre"));
            objeto.texto(nombre.left(kCorteNombre));
            marco.alDerecha(CantidadInventario::Q2(filas.numero(QStringLiteral("cantidad")) / medida));
            objeto.finLinea();
            if (nombre.size() > kCorteNombre)
                marco.linea(nombre.mid(kCorteNombre));
        }
        marco.cerrar();
    });
}

void imprimir::RegistroInventario(int numeroLista, const QString& nombreLista)
{
    MarcoReporte marco(*this, QStringLiteral("RegistroInventario"));
    marco.ejecutar([&] {
        Recordset filas = DAO_Inventar().InventarioRegistrado(numeroLista);
        prepararConteo(marco);
        if (filas.Eof()) {
            marco.cerrar(); // the credit line alone
            return;
        }
        marco.abrir([&] {
            marco.linea(QStringLiteral("Registro de Inventario de "));
            marco.linea(nombreLista);
        });
        finApertura(marco);
        for (; !filas.Eof(); filas.MoveNext()) {
            const QVariant porcion = filas.Fields(QStringLiteral("porcion"));
            QString unidad = porcion.isNull() ? QStringLiteral("Unidad") : porcion.toString();
            if (unidad == kCentimetros)
                unidad = QStringLiteral("cc");
            const QString nombre = filas.texto(QStringLiteral("nombre"));
            // The figure counted, also for a count booked less the day's earlier movements.
            const double contado = DAO_MovInv::CantidadContada(filas.numero(QStringLiteral("cnt")),
                                                               filas.texto(QStringLiteral("detalle")));
            detalle(marco, nombre, static_cast<int>(nombre.trimmed().size()), CantidadInventario::Q3(contado),
                    unidad);
        }
        marco.cerrar();
    });
}

void imprimir::SaldoInventario(const QList<clsInsumos>& saldosInsumos)
{
    MarcoReporte marco(*this, QStringLiteral("SaldoInventario"));
    if (!marco.impresoraDisponible())
        return;
    marco.ejecutar([&] {
        marco.abrir();
        ObjetoImpresora& objeto = impresora();
        objeto.texto(QStringLiteral("CANT"));
        objeto.tab(PosicionDerecha(QStringLiteral("CNT"), 20));
        objeto.texto(QStringLiteral("NOMBRE"));
        objeto.finLinea();
        marco.regla();
        for (const clsInsumos& insumo : saldosInsumos) {
            objeto.texto(CantidadInventario::Q4(insumo.cantidad));
            objeto.tab(kColumnaNombreSaldo);
            objeto.texto(insumo.nombre.left(kLargoNombreSaldo));
            objeto.finLinea();
            if (insumo.nombre.size() > kLargoNombreSaldo) {
                objeto.tab(kColumnaNombreSaldo);
                objeto.texto(insumo.nombre.mid(kLargoNombreSaldo));
                objeto.finLinea();
            }
        }
        marco.cerrar();
    });
}

void imprimir::InconsistenciasInventarioArray(const QVariant&)
{
}
