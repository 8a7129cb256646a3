#include "orders/DAO_Comandas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/VentanaHoraria.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"

// Time-window discounts of an open account and the price-level rewrite of its saved lines. The
// window is applied here, on times rather than on text, so that both engines agree and an hour
// typed with one digit does not turn a day window into one that crosses midnight.

namespace
{

// Sum of the values of the account's pending lines whose time falls in the window. `filtro` limits
// the products (by category) with its own parameters.
double sumaEnVentana(const QString& idMesa, const VentanaHoraria& ventana, const QString& filtro,
                     const QVariantList& parametrosFiltro)
{
    if (!ventana.esValida())
        return 0.0;
    QVariantList p{idMesa};
    p << parametrosFiltro;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT C.Valor, C.Hora FROM Comandas C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
                       "WHERE C.idMesa = ? AND C.Estado = 'Pendiente' AND C.Valor <> 0 AND ") +
            filtro,
        p);
    double suma = 0.0;
    for (; !rs.Eof(); rs.MoveNext())
        if (ventana.contiene(rs.texto(QStringLiteral("Hora"))))
            suma += rs.numero(QStringLiteral("Valor"));
    return suma;
}

// Weekday number of the business date: 1 for Sunday to 7 for Saturday.
QString diaSemanaNegocio()
{
    const QDate fecha = Utilidades::LeerFecha(FechaSistema);
    return fecha.isValid() ? QString::number(fecha.dayOfWeek() % 7 + 1) : QString();
}

} // namespace

double DAO_Comandas::getDescuentoHoraFeliz(const QString& idMesa)
{
    const VentanaHoraria ventana(VentanaHoraria::leerHora(HoraFelizDesde), VentanaHoraria::leerHora(HoraFelizHasta));
    // A category marked twice still counts its lines once.
    const double suma = sumaEnVentana(
        idMesa, ventana,
        QStringLiteral("EXISTS (SELECT 1 FROM XX0100 X WHERE X.NOMBRE = 'HFC ' || P.Categoria)"), {});
    return DescuentoRecortado(suma, HoraFelizDescuento);
}

double DAO_Comandas::getDescuentoConvenio(const QString& idMesa, const QString& convenio)
{
    DAO_XX0100 ajustes;
    const QString dia = diaSemanaNegocio();
    const QString claveDia = QStringLiteral("DtoCD ") + convenio;
    // No row for the weekday, or a window without "**", grants nothing.
    const VentanaHoraria ventana = VentanaHoraria::deTexto(ajustes.getValor(claveDia, dia));
    if (!ventana.esValida())
        return 0.0;
    const double porcentaje = ajustes.getVr2(claveDia, dia);
    const double suma = sumaEnVentana(
        idMesa, ventana,
        QStringLiteral("EXISTS (SELECT 1 FROM XX0100 X WHERE X.NOMBRE = ? AND X.DESCRIPCION = P.Categoria)"),
        {QStringLiteral("DtoCC ") + convenio});
    return DescuentoRecortado(suma, porcentaje);
}

void DAO_Comandas::setcambioprecioregistro(const QString& idComanda, double valor, double impVr, double base)
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Valor = ?, ImpVr = ?, BImp = ? WHERE IdComanda = ?"),
                        {valor, impVr, base, idComanda.trimmed().toLongLong()});
}

void DAO_Comandas::setCambioPreciosComanda(const QString&, const QList<clsComandas>& lineas, bool)
{
    // Runs inside the caller's transaction: the bill printed at the other price level reads these
    // values, and the caller's roll-back restores them.
    for (const clsComandas& l : lineas)
        ConexionBD->comando(
            QStringLiteral("UPDATE Comandas SET Valor = ?, ImpVr = ?, BImp = ? WHERE IdComanda = ?"),
            {l.valor(), l.ImpVr(), l.BImp(), static_cast<qint64>(l.id())});
}
