/*
 * Turns the closing report into rows ready for the screen. consultar formats the dates, runs the
 * report through DAO_Rvent and passes the recordset to agrupar, which walks it once and adds
 * totals where the concept changes. The remaining methods word the dates for titles and notices.
 */
#include "cash_counts/ResumenVentasModelo.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/FuncionesAccess.h"

#include <cmath>

namespace
{

const QString kSeparador(57, QLatin1Char('='));

ResumenVentasModelo::Fila separador()
{
    return {ResumenVentasModelo::Fila::Separador, kSeparador, kSeparador, kSeparador};
}

} // namespace

QString ResumenVentasModelo::Fila::comoTexto() const
{
    return nombre + QLatin1Char('\t') + cantidad + QLatin1Char('\t') + valor;
}

// Equal concepts must arrive next to each other, or one concept gets several groups. Rows A 100, A
// 50, B 30 give both A rows, a separator, Total A with 150, a separator and the B row.
QList<ResumenVentasModelo::Fila> ResumenVentasModelo::agrupar(Recordset& datos)
{
    QList<Fila> filas;
    QString concepto;
    double suma = 0.0;
    for (; !datos.Eof(); datos.MoveNext()) {
        const QString conceptoFila = datos.texto(QStringLiteral("Concepto"));
        if (conceptoFila != concepto) {
            // The empty concept marks the start, where there is no group to close.
            if (!concepto.isEmpty()) {
                filas << separador()
                      << Fila{Fila::Total, QStringLiteral("Total ") + concepto, QString(),
                              NumeroTexto::escribir(suma, 0, true)}
                      << separador();
            }
            concepto = conceptoFila;
            suma = 0.0;
        }
        const double valor = datos.numero(QStringLiteral("VAL"));
        // Field 0 is the report's name column, read by position; CANT and VAL are read by name.
        filas << Fila{Fila::Dato, datos.Fields(0).toString(),
                      NumeroTexto::escribirSimple(std::fabs(datos.numero(QStringLiteral("CANT")))),
                      FuncionesAccess::format(valor, QStringLiteral("##,###,###")).toString()};
        suma += valor;
    }
    return filas;
}

QList<ResumenVentasModelo::Fila> ResumenVentasModelo::consultar(const QDate& primera, const QDate& ultima)
{
    // Named variables, because DatosCierre takes references and rewrites them.
    QString desde = textoFecha(primera);
    QString hasta = textoFecha(ultima);
    Recordset rs = DAO_Rvent().DatosCierre(desde, hasta);
    return agrupar(rs);
}

QString ResumenVentasModelo::textoFecha(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ResumenVentasModelo::tituloExportacion(const QDate& primera, const QDate& ultima)
{
    return QStringLiteral("Resumen de caja de ") + textoFecha(primera) + QStringLiteral(" a ") +
           textoFecha(ultima);
}

QString ResumenVentasModelo::avisoSinDatos(const QDate& primera, const QDate& ultima)
{
    const QString rango = primera == ultima ? QStringLiteral("el %1").arg(textoFecha(primera))
                                            : QStringLiteral("del %1 al %2").arg(textoFecha(primera), textoFecha(ultima));
    return QStringLiteral("No hay ventas de días cerrados %1: no hay nada que imprimir.").arg(rango);
}
