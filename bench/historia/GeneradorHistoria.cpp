#include "GeneradorHistoria.h"

#include "Azar.h"
#include "CatalogoHistoria.h"
#include "CierreDirecto.h"
#include "CierrePrograma.h"
#include "DiaRestaurante.h"

#include "foundation/base/Reloj.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QDateTime>

#include <cmath>

namespace
{

// Saturdays and Fridays are the busiest; Mondays the quietest.
double factorDia(const QDate& dia)
{
    static const double factores[] = {0, 0.7, 0.85, 0.9, 1.0, 1.25, 1.35, 1.0};
    return factores[dia.dayOfWeek()];
}

void fijarDia(const QDate& dia, const QTime& hora)
{
    FechaSistema = dia.toString(Qt::ISODate);
    FechaSistemaDia = dia;
    Reloj::fijar(QDateTime(dia, hora));
}

// The stock the history starts from: a count on the day before the first closed day.
void existenciasIniciales(clsConnAdmin& conexion, const CatalogoHistoria& c, EstadoHistoria& estado,
                          const QDate& diaConteo)
{
    for (int i = 0; i < c.insumos.size(); ++i) {
        const InsumoHistoria& insumo = c.insumos[i];
        estado.existencias.append(insumo.compra * 0.6);
        conexion.comando(
            QStringLiteral("INSERT INTO MOVINV (ID, Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, "
                           "Detalle, Usuario, Unidad, COSTO) VALUES (?, ?, ?, 'Registro Inventario', 0, "
                           "'23:50:00', ?, ?, 'Inventario inicial', ?, ?, ?)"),
            {++estado.ultimoMovimiento, insumo.codigo, insumo.nombre, diaConteo.toString(Qt::ISODate),
             estado.existencias[i], c.meseros.first().nombre, insumo.medida, insumo.costo});
        conexion.comando(QStringLiteral("UPDATE INSUMOS SET UInvF = ?, UInvC = ? WHERE codigo = ?"),
                         {diaConteo.toString(Qt::ISODate), estado.existencias[i], insumo.codigo});
    }
}

// A restaurant closes once a day, and the server's background vacuum has the whole day to hand
// the closed day's space in the day tables back, and in the tables every close rewrites row by row
// (the ingredients and their kept sums); the generator closes its days one after another far
// faster than that, and would leave those tables spread over the pages of every day gone by.
// So it vacuums them itself after each closed day (outside the day's transaction, as VACUUM must
// run), leaving them as a server in daily use would.
void devolverEspacioDelDia(clsConnAdmin& conexion)
{
    if (conexion.motor() != MotorBD::PostgreSQL)
        return;
    conexion.comando(QStringLiteral("VACUUM Comandas, COMANCYG, Acompanamientos, MOVINVHOY, COMUNICACIONES, "
                                    "INSUMOS, SaldosCierre, ComprasCierre"));
}

} // namespace

GeneradorHistoria::GeneradorHistoria(const OpcionesHistoria& opciones) : m_opciones(opciones)
{
}

void GeneradorHistoria::generar(clsConnAdmin& conexion, const std::function<void(int, int)>& progreso)
{
    Azar azar(m_opciones.semilla);
    CatalogoHistoria catalogo = CatalogoHistoria::crear(azar);
    EstadoHistoria estado;
    const QDate primero = m_opciones.primerDia;
    const QDate abierto = primero.addDays(m_opciones.dias);
    estado.ultimoDia = abierto.addDays(-1);

    fijarDia(primero, QTime(8, 0));
    {
        Transaccion t(conexion);
        catalogo.escribir(conexion);
        conexion.comando(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = 'Comun' WHERE NOMBRE = 'Regimen'"));
        conexion.comando(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = 'Restaurante La Fonda' "
                                        "WHERE NOMBRE = 'Nombre Establecimiento'"));
        conexion.comando(
            QStringLiteral(
                "UPDATE Comandas SET Fecha = ?, Valor = ? WHERE NombreProducto = 'Registro de Control'"),
            {FechaSistema, estado.saldoCaja});
        conexion.comando(
            QStringLiteral("UPDATE COMANCYG SET Fecha = ? WHERE NombreProducto = 'Registro de Control'"),
            {FechaSistema});
        existenciasIniciales(conexion, catalogo, estado, primero.addDays(-1));
        conexion.comando(
            QStringLiteral("UPDATE CONTADORES_INVENTARIO SET Ultimo = ? WHERE Nombre = 'Movimientos'"),
            {estado.ultimoMovimiento});
        t.commit();
    }
    const QString reg = Regimen;
    Regimen = QStringLiteral("Comun");

    QList<double> alCierre = estado.existencias;
    for (int d = 0; d <= m_opciones.dias; ++d) {
        const QDate dia = primero.addDays(d);
        const bool esAbierto = dia == abierto;
        fijarDia(dia, QTime(23, 45));
        const int delDia = static_cast<int>(
            std::lround(m_opciones.facturasPorDia * factorDia(dia) * (0.9 + 0.2 * azar.real())));
        const bool listoParaCerrar = esAbierto && m_opciones.facturasAbierto > 0;
        const int facturas = listoParaCerrar ? m_opciones.facturasAbierto : delDia;
        // A day left ready for the close is written as the program's close expects it.
        const CierreDia cierre = listoParaCerrar         ? CierreDia::Programa
                                 : esAbierto             ? CierreDia::Abierto
                                 : m_opciones.porCierre ? CierreDia::Programa
                                                        : CierreDia::Directo;
        const QString cajero = catalogo.meseros[dia.day() % 2].nombre;
        Transaccion t(conexion);
        const double saldoInicial = estado.saldoCaja;
        const qint64 primeraFactura = estado.siguienteFactura;
        DiaRestaurante diaRestaurante(conexion, catalogo, estado, azar, dia, cierre);
        diaRestaurante.generar(facturas);
        if (esAbierto) {
            // The open day's control row: the next number to give and the day's first invoice.
            conexion.comando(QStringLiteral("UPDATE Comandas SET idFactura = ?, IdProducto = ? "
                                            "WHERE NombreProducto = 'Registro de Control'"),
                             {estado.siguienteFactura, primeraFactura});
        } else {
            conexion.comando(
                QStringLiteral(
                    "UPDATE Comandas SET idFactura = ? WHERE NombreProducto = 'Registro de Control'"),
                {estado.siguienteFactura});
            if (cierre == CierreDia::Directo)
                estado.saldoCaja = CierreDirecto(conexion, dia, cajero).cerrar(saldoInicial);
        }
        t.commit();
        if (listoParaCerrar)
            CierrePrograma(conexion, catalogo, estado).contar(cajero);
        else if (cierre == CierreDia::Programa)
            CierrePrograma(conexion, catalogo, estado).cerrar(diaRestaurante, cajero);
        if (!esAbierto) {
            alCierre = estado.existencias;
            devolverEspacioDelDia(conexion);
        }
        if (progreso)
            progreso(d + 1, m_opciones.dias + 1);
    }

    {
        // The book stock at the last close, as the close leaves it for the stock screens.
        Transaccion t(conexion);
        for (int i = 0; i < catalogo.insumos.size(); ++i)
            conexion.comando(QStringLiteral("UPDATE INSUMOS SET CantKal = ? WHERE codigo = ?"),
                             {alCierre[i], catalogo.insumos[i].codigo});
        t.commit();
    }
    // The planner's statistics of every table, as a database in daily use has them.
    EsquemaBD::actualizarEstadisticas(conexion);
    Regimen = reg;
    fijarDia(abierto, QTime(20, 0));
    Reloj::fijar(QDateTime());
}
