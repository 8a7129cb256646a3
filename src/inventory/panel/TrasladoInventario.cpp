/*
 * Turns one typed movement into signed journal rows and posts them together. The kind is set
 * first, then the item, and then `registrar` checks the quantity and picks one of three ways to
 * build the rows: a plain movement, a package opened into its content, or a product written off
 * through its recipe. All three write through `asentar`. Stock that leaves carries a negative
 * quantity and stock that enters a positive one.
 */
#include "inventory/panel/TrasladoInventario.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/DAO_Rzs.h"
#include "inventory/MovimientoInventario.h"

namespace
{

MovimientoInventario fila(const QString& codigo, const QString& nombre, const QString& concepto, double cantidad,
                          const QString& detalle, const QString& unidad)
{
    MovimientoInventario m;
    m.Codigo = codigo.trimmed().toLongLong();
    m.Nombre = nombre;
    m.Concepto = concepto;
    m.Cantidad = cantidad;
    m.Detalle = detalle;
    m.Unidad = unidad.isEmpty() ? QStringLiteral("Unidad") : unidad;
    return m;
}

// A journal row and the number handed to RegistrarMovimiento with it: 3 for write-offs through a
// recipe, 0 for the other movements.
struct Asiento {
    MovimientoInventario mov;
    double item = 0;
};

// Posts the rows as one transaction. On a failure nothing stays written and the answer names the
// row that failed.
TrasladoInventario::Resultado asentar(const QList<Asiento>& filas)
{
    TrasladoInventario::Resultado r;
    QString actual;
    try {
        BaseInventario::bd().enTransaccion([&] {
            DAO_MovInv diario;
            for (const Asiento& a : filas) {
                actual = a.mov.Nombre;
                // A refusal is thrown rather than returned, because the exception is what undoes
                // the rows posted before it.
                if (!diario.RegistrarMovimiento(a.mov, a.item))
                    throw DatabaseError(0, QStringLiteral("No se registró el movimiento"));
            }
        });
    } catch (const DatabaseError&) {
        r.mensaje = QStringLiteral("Error en el registro de ") + actual;
        r.titulo = QStringLiteral("Error");
        r.error = true;
        return r;
    }
    r.hecho = true;
    r.reiniciar = true;
    return r;
}

} // namespace

// The kind has to be set before this call: the proposal is made only when it is already "Abierto",
// and a later `elegirTipo` does not make it. The code is kept apart from the item read, so it
// remains even when the item comes back without one.
QString TrasladoInventario::elegirInsumo(const QString& codigo)
{
    m_codigo = codigo;
    m_insumo = DAO_Inventar().getInsumo(codigo, true);
    if (m_tipo == kAbierto && !m_insumo.Componente.codigo.isEmpty())
        return QStringLiteral("Abierto para ") + m_insumo.Componente.nombre;
    return QString();
}

void TrasladoInventario::limpiar()
{
    m_codigo.clear();
    m_insumo = RegistroInsumo();
}

bool TrasladoInventario::teclaAceptada(const QString& texto, const QString& tecla)
{
    // The text so far must still be able to become a number: "1." on its way to "1.000" passes, as
    // does ",5" on its way to "0,5"; a second "," or a letter does not.
    QString candidato = texto + tecla;
    // A lone "," passes through both repairs: it becomes "0," here and "0,0" below. Only this copy
    // changes, not the text in the box.
    if (candidato.startsWith(QLatin1Char(',')) || candidato.startsWith(QLatin1Char('.')))
        candidato.prepend(QLatin1Char('0'));
    if (candidato.endsWith(QLatin1Char(',')) || candidato.endsWith(QLatin1Char('.')))
        candidato.append(QLatin1Char('0'));
    return NumeroTexto::esNumero(candidato, false);
}

TrasladoInventario::Resultado TrasladoInventario::registrar(const QString& textoCantidad,
                                                            const QString& nombreMostrado, const QString& detalle)
{
    // The quantity reads by the rule of every quantity box: "1.000" is a thousand, "0,5" a half.
    NumeroTexto::ReglaValor regla = NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Cantidad);
    regla.admiteCero = false;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(textoCantidad, regla);
    if (!leido.valido) {
        Resultado r;
        // A number the rule refuses, such as 0, gets the rule's own message; text that is no
        // number gets the fixed one.
        r.mensaje = NumeroTexto::esNumero(textoCantidad, false) ? leido.mensaje
                                                                : QStringLiteral("Escriba Solamente Numeros");
        r.error = true;
        return r;
    }
    const double q = leido.valor;
    if (m_codigo.isEmpty()) {
        Resultado r;
        r.mensaje = QStringLiteral("Seleccione un insumo");
        r.error = true;
        return r;
    }
    if (m_tipo == kAbierto)
        return registrarAbierto(q, nombreMostrado, detalle);
    // A write-off goes through the recipe only when the item's `Inventario` is 0; any other
    // write-off is posted as a plain exit, like goods sent.
    if (m_tipo == kDeBaja && m_insumo.Inventario == 0)
        return registrarBajaProducto(q, nombreMostrado, detalle);
    return registrarTraslado(q, nombreMostrado, detalle);
}

// Posts the item and, when it has a parent, the same movement counted in the parent's unit.
// Sending 2 of a presentation that holds 12 posts -2 for the presentation and 12 * -2 = -24 for
// the parent.
TrasladoInventario::Resultado TrasladoInventario::registrarTraslado(double q, const QString& nombreMostrado,
                                                                    const QString& detalle)
{
    const double cantidad = m_tipo == kRecibido ? q : -q;
    const QString concepto = QStringLiteral("Inventario ") + m_tipo + QStringLiteral(" POS");
    QList<Asiento> filas{{fila(m_codigo, nombreMostrado, concepto, cantidad, detalle, m_insumo.medida), 0}};
    QString aviso;
    const QString padre = m_insumo.Padre.trimmed();
    // An item that is its own parent would otherwise be posted twice.
    if (!padre.isEmpty() && padre != m_insumo.codigo.trimmed()) {
        const double contenido = m_insumo.cantidad;
        const RegistroInsumo base = DAO_Inventar().getInsumo(padre, false);
        if (base.codigo.isEmpty())
            aviso = QStringLiteral("No se encontró el insumo padre ") + padre +
                    QStringLiteral("; se registró solo la presentación");
        else
            filas << Asiento{fila(base.codigo, base.nombre, concepto, contenido * cantidad, detalle, base.medida), 0};
    }
    Resultado r = asentar(filas);
    // The warning goes out only with a posting that worked, so it does not cover the error text of
    // one that failed.
    if (r.hecho && !aviso.isEmpty()) {
        r.mensaje = aviso;
        r.titulo = QStringLiteral("Advertencia");
    }
    return r;
}

// Exchanges packages for their content: opening 2 packages of 24 posts 48 of the component and -2
// of the package. Without a component only the exit is posted.
TrasladoInventario::Resultado TrasladoInventario::registrarAbierto(double q, const QString& nombreMostrado,
                                                                   const QString& detalle)
{
    QList<Asiento> filas;
    const LineaPresentacion& componente = m_insumo.Componente;
    if (!componente.codigo.isEmpty()) {
        bool ok = false;
        // The content per package comes as text. It is read before any posting, so when it is not
        // a number nothing is written.
        const double porUnidad = NumeroTexto::leer(componente.cantidad, &ok);
        if (!ok) {
            Resultado r;
            r.mensaje = QStringLiteral("Hay un error en los datos ingresados");
            r.error = true;
            return r;
        }
        filas << Asiento{fila(componente.codigo, componente.nombre, kAbierto, q * porUnidad,
                              QStringLiteral("Abierto de ") + nombreMostrado, componente.medida),
                         0};
    }
    filas << Asiento{fila(m_codigo, nombreMostrado, kAbierto, -q, detalle, m_insumo.medida), 0};
    Resultado r = asentar(filas);
    if (r.hecho) {
        r.mensaje = QStringLiteral("Registro de movimiento correcto");
        r.titulo.clear();
    }
    return r;
}

// Writes off each ingredient in proportion to the recipe and then the product itself: with `q` = 2
// and 0.5 of an ingredient, the rows are -1 for the ingredient and -2 for the product.
TrasladoInventario::Resultado TrasladoInventario::registrarBajaProducto(double q, const QString& nombreMostrado,
                                                                       const QString& detalle)
{
    // A product sold from a recipe may have no ingredient row of its own: its code and name are
    // then those the search gave.
    const QString codigo = m_insumo.codigo.isEmpty() ? m_codigo : m_insumo.codigo;
    const QString nombre = m_insumo.nombre.isEmpty() ? nombreMostrado : m_insumo.nombre;
    const QList<InsumoConsumido> receta = DAO_Rzs().getInsumosProducto(codigo, true, 0, QString());
    if (receta.isEmpty() || receta.first().nombre.isEmpty()) {
        Resultado r;
        r.hecho = true;
        r.reiniciar = true;
        return r;
    }
    QList<Asiento> filas;
    const QString detalleReceta = QStringLiteral("De Baja ") + nombre + QLatin1Char(' ') + detalle;
    // The product's own code is skipped here because its row is added after the loop; otherwise it
    // would leave stock twice.
    for (const InsumoConsumido& i : receta)
        if (i.codigo != codigo)
            filas << Asiento{fila(i.codigo, i.nombre, kDeBaja, -(q * i.cantidad), detalleReceta, m_insumo.medida), 3};
    filas << Asiento{fila(codigo, nombre, kDeBaja, -q, detalle, m_insumo.medida), 3};
    return asentar(filas);
}

// Stops at `kFilasLista` rows even if the recordset holds more, and keeps the recordset's order.
QList<TrasladoInventario::FilaDia> TrasladoInventario::movimientosHoy(const QDate& fechaNegocio)
{
    QList<FilaDia> filas;
    Recordset rs = DAO_MovInv().getMovimientoHoyRs();
    while (!rs.Eof() && filas.size() < kFilasLista) {
        FilaDia f;
        f.id = rs.Fields(QStringLiteral("ID")).toLongLong();
        const QDate fecha = QDate::fromString(BaseInventario::fechaIso(rs.Fields(QStringLiteral("Fecha"))),
                                              Qt::ISODate);
        f.fecha = BaseInventario::fechaCorta(fecha);
        f.nombre = rs.texto(QStringLiteral("Nombre"));
        f.concepto = rs.texto(QStringLiteral("Concepto"));
        f.cantidad = rs.numero(QStringLiteral("Cantidad"));
        f.usuario = rs.texto(QStringLiteral("Usuario"));
        // Rows of other dates stay in the list, with this flag false.
        f.delDia = fecha == fechaNegocio;
        filas << f;
        rs.MoveNext();
    }
    return filas;
}
