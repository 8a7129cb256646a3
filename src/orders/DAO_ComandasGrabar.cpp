#include "orders/DAO_Comandas.h"

#include "foundation/db/BloqueoFilas.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/station/Instalacion.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/ImpresionComandas.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

// Saving an account's order. The save compares the lines handed over with the account's open lines
// instead of replacing them all: lines already sent to the kitchen keep their marks, times and side
// dishes, and only new or changed lines go to the next kitchen ticket. The whole save is one
// transaction; the kitchen tickets are printed after it is committed.

namespace
{

constexpr int kTablaComandas = 6;
constexpr int kTablaAcompanamientos = 10;
constexpr int kTablaPedidoTerminal = 23;
constexpr int kPrimerCampoAcompanamiento = 8;
constexpr int kUltimoCampo = 100;

QString textoNumero(double valor)
{
    return QString::number(valor, 'g', 15);
}

// One column written by the save, compared before an update so that an unchanged row is neither
// written nor queued again.
struct Columna {
    QString nombre;
    QVariant valor;
    bool texto = true;
};

void encolar(const QString& sql, const QVariant& id, int tabla, const QString& funcion)
{
    for (Recordset rs = ConexionBD->Query(sql, {id}); !rs.Eof(); rs.MoveNext())
        DAO_Comunicaciones().setComunicacion(rs, tabla, funcion, DAO_Comunicaciones::kServidorCentral);
}

void encolarLinea(qint64 idComanda, const QString& funcion)
{
    encolar(QStringLiteral("SELECT * FROM Comandas WHERE IdComanda = ?"), idComanda, kTablaComandas, funcion);
}

// Columns every saved line takes from the line handed over.
QList<Columna> columnasLinea(const clsComandas& l, const QString& idMesa, const QString& concepto,
                             qint64 idFactura, qint64 idTercero, const QString& personas, qint64 idRecomendador)
{
    return {
        {QStringLiteral("CodigoAB"), l.CodigoAB()},
        {QStringLiteral("idMesa"), idMesa},
        {QStringLiteral("NombreProducto"), l.NombreProducto()},
        {QStringLiteral("Cantidad"), l.cantidad(), false},
        {QStringLiteral("Fecha"), FechaSistema},
        {QStringLiteral("Mesero"), l.Mesero()},
        {QStringLiteral("nick"), l.nick()},
        {QStringLiteral("Estado"), QStringLiteral("Pendiente")},
        {QStringLiteral("Concepto"), concepto},
        {QStringLiteral("ok"), QStringLiteral("0")},
        {QStringLiteral("Negocio"), l.Negocio()},
        {QStringLiteral("tin"), QStringLiteral("O")},
        {QStringLiteral("Valor"), l.valor(), false},
        {QStringLiteral("Detalle"), l.Detalle().left(DAO_Comandas::kLargoNota)},
        {QStringLiteral("BImp"), l.BImp(), false},
        {QStringLiteral("ImpX"), l.ImpX().isEmpty() ? QStringLiteral(" ") : l.ImpX()},
        {QStringLiteral("ImpVr"), l.ImpVr(), false},
        {QStringLiteral("idFactura"), idFactura, false},
        {QStringLiteral("Tercero"), QString::number(idTercero)},
        {QStringLiteral("Detalle2"), personas},
        {QStringLiteral("Detalle1"), textoNumero(l.descuento())},
        {QStringLiteral("Usuario"), QString::number(idRecomendador)},
    };
}

// The marks of a line the kitchen has not seen yet.
QList<Columna> marcasNuevas(const clsComandas& l)
{
    return {
        {QStringLiteral("despCoc"), QStringLiteral("Y")},
        {QStringLiteral("desp"), QStringLiteral("X")},
        {QStringLiteral("tdc"), 0, false},
        {QStringLiteral("tdm"), 0, false},
        {QStringLiteral("IdProducto"), l.IdProducto(), false},
        {QStringLiteral("Hora"), Utilidades::Ahora()},
        {QStringLiteral("ImprCoc"), QStringLiteral(" ")},
        {QStringLiteral("ImprM"), QStringLiteral("X")},
    };
}

qint64 insertar(const QList<Columna>& columnas)
{
    QStringList nombres;
    QStringList marcas;
    QVariantList valores;
    for (const Columna& c : columnas) {
        nombres << c.nombre;
        marcas << QStringLiteral("?");
        valores << (c.texto ? RstADO::TextoNoNulo(c.valor) : c.valor); // an empty text is '', never NULL
    }
    return ConexionBD
        ->Query(QStringLiteral("INSERT INTO Comandas (%1) VALUES (%2) RETURNING IdComanda")
                    .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                valores)
        .Fields(0)
        .toLongLong();
}

// The condition that the row already holds every column's value, its values added to `valores`.
QString yaGuardadas(const QList<Columna>& columnas, QVariantList& valores)
{
    QStringList iguales;
    for (const Columna& c : columnas) {
        iguales << (c.texto ? QStringLiteral("COALESCE(%1, '') = ?") : QStringLiteral("COALESCE(%1, 0) = ?"))
                       .arg(c.nombre);
        valores << (c.texto ? RstADO::TextoNoNulo(c.valor) : c.valor);
    }
    return iguales.join(QStringLiteral(" AND "));
}

// Writes the columns into the row only when one of them differs; true when the row changed.
bool actualizarSiDifiere(qint64 idComanda, const QList<Columna>& columnas)
{
    QStringList asignaciones;
    QVariantList valores;
    for (const Columna& c : columnas) {
        asignaciones << c.nombre + QStringLiteral(" = ?");
        valores << (c.texto ? RstADO::TextoNoNulo(c.valor) : c.valor);
    }
    valores << idComanda;
    const QString iguales = yaGuardadas(columnas, valores);
    // Only an open row: a line settled meanwhile is never written back open.
    return ConexionBD->comando(QStringLiteral("UPDATE Comandas SET %1 WHERE IdComanda = ? "
                                              "AND Estado = 'Pendiente' AND NOT (%2)")
                                   .arg(asignaciones.join(QStringLiteral(", ")), iguales),
                               valores) > 0;
}

// An open row of the account as it is stored, for the comparison with the line handed over and
// with the line as the screen loaded it.
struct LineaGuardada {
    QString codigo;
    double cantidad = 0.0;
    QString detalle;
    double valor = 0.0;
};

// How long a save waits for another station's locks on the account before it steps back, shows
// the wait and tries again.
constexpr int kEsperaBloqueoMs = 1000;

// The stored row is still the line as the screen loaded it (the screen keeps units to the
// ten-thousandth).
bool igualQueCargada(const LineaGuardada& g, const LineaComanda& c)
{
    return g.codigo.trimmed() == c.CodigoTexto.trimmed() && std::fabs(g.cantidad - c.Cantidad) < 1e-4 &&
           Dinero::iguales(g.valor, c.Valor) && g.detalle == c.Detalle;
}

bool cambioParaCocina(const LineaGuardada& g, const clsComandas& l)
{
    return g.codigo.trimmed() != l.CodigoAB().trimmed() || std::fabs(g.cantidad - l.cantidad()) > 1e-9 ||
           g.detalle != l.Detalle().left(DAO_Comandas::kLargoNota);
}

bool imprimeAlGrabar(const QString& idMesa)
{
    return idMesa.startsWith(QStringLiteral("DOMICILIO")) || idMesa.startsWith(QStringLiteral("MOSTRADOR")) ||
           ImprimirComanda == QStringLiteral("Impresora");
}

// The kitchen ticket of a save, printed once it stands; unless the save came from another station.
void imprimirAlGrabar(const QList<clsComandas>& pedido, const QString& idMesa, bool remoto)
{
    if (remoto || !imprimeAlGrabar(idMesa))
        return;
    if (ImpresionComandas* impresion = ImpresionComandas::destino()) {
        const QString nick = pedido.isEmpty() ? QString() : pedido.last().nick();
        impresion->ComandaFactura(idMesa, nick.isEmpty() ? UsuarioActual.nombre() : nick, 0, false);
    }
}

// Whether the account is already stored exactly as this save would leave it, so that the save has
// nothing to write: every line handed over is one the screen loaded, still open and as it was
// loaded, each column the save writes already holding its value; no line is new or left out, no
// side dish waits, and no other station added a line. The payment panel saves before settling, and
// on SQLite every write transaction, even one that writes nothing, waits its turn at the one writer
// behind the other stations. Read without locks: the settlement that follows checks again, under its
// own, that the lines it read are still open and add up to what it was shown. Any doubt leaves the
// work to the full save.
bool nadaQueGrabar(DAO_Comandas& dao, const QList<clsComandas>& pedido, const QString& idMesa,
                   const QList<clsAcompanamientos>& acompanamientos, qint64 idTercero, int personas,
                   qint64 idRecomendador, const QList<LineaComanda>& cargadas)
{
    if (pedido.isEmpty() || std::any_of(acompanamientos.begin(), acompanamientos.end(),
                                        [](const clsAcompanamientos& a) { return a.fila() != -1; }))
        return false;
    QHash<qint64, const LineaComanda*> conocidas;
    for (const LineaComanda& c : cargadas) {
        if (c.idComanda > 0)
            conocidas.insert(c.idComanda, &c);
    }
    QSet<qint64> entregadas;
    for (const clsComandas& l : pedido) {
        if (!conocidas.contains(l.id()) || entregadas.contains(l.id()))
            return false;
        entregadas.insert(l.id());
    }
    if (entregadas.size() != conocidas.size())
        return false;

    QHash<qint64, LineaGuardada> abiertas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IdComanda, CodigoAB, Cantidad, Valor, Detalle FROM "
                                                         "Comandas WHERE idMesa = ? AND Estado = 'Pendiente'"),
                                          {idMesa});
         !rs.Eof(); rs.MoveNext()) {
        abiertas.insert(static_cast<qint64>(rs.numero(QStringLiteral("IdComanda"))),
                        {rs.texto(QStringLiteral("CodigoAB")), rs.numero(QStringLiteral("Cantidad")),
                         rs.texto(QStringLiteral("Detalle")), rs.numero(QStringLiteral("Valor"))});
    }
    if (abiertas.size() != conocidas.size())
        return false;
    for (auto it = conocidas.cbegin(); it != conocidas.cend(); ++it) {
        const auto guardada = abiertas.constFind(it.key());
        if (guardada == abiertas.cend() || !igualQueCargada(*guardada, **it))
            return false;
    }

    const qint64 idFactura = dao.IdFacturaCuenta(idMesa, 0);
    if (personas <= 0)
        personas = dao.getPersonasCuenta(idMesa, 0);
    for (int i = 0; i < pedido.size(); ++i) {
        const clsComandas& l = pedido[i];
        if (cambioParaCocina(abiertas.value(l.id()), l))
            return false;
        QVariantList valores{l.id()};
        const QString iguales = yaGuardadas(
            columnasLinea(l, idMesa, QStringLiteral("Ventas"), idFactura, idTercero,
                          i == 0 && personas > 0 ? QString::number(personas) : QString(), idRecomendador),
            valores);
        if (ConexionBD
                ->Query(QStringLiteral("SELECT COUNT(*) FROM Comandas WHERE IdComanda = ? AND Estado = 'Pendiente' "
                                       "AND ") +
                            iguales,
                        valores)
                .Fields(0)
                .toInt() != 1)
            return false;
    }
    return true;
}

// The new lines held to the catalogue as it stands now: one read of its change mark, held until the
// save commits so that no change of the catalogue commits in between (one in flight is waited for),
// and only when it moved since a line's product was read is that product read again (once per
// product and party). A line whose price changed takes the new one; a line whose product is gone,
// without a price or blocked is left out. Each is told in `catalogo.avisos`.
QList<clsComandas> alCatalogo(const QList<clsComandas>& pedido, CatalogoAlGrabar& catalogo)
{
    catalogo.avisos.clear();
    if (catalogo.lecturas.isEmpty())
        return pedido;
    DAO_Productos productos;
    const qint64 marca = productos.retenerMarcaCatalogo();
    QHash<QPair<QString, int>, RegistroProducto> vigentes;
    QList<clsComandas> lineas;
    for (const clsComandas& l : pedido) {
        const auto leida = catalogo.lecturas.constFind(l.idComandServer());
        if (l.id() != 0 || leida == catalogo.lecturas.cend() || leida->marca == marca) {
            lineas << l;
            continue;
        }
        const QPair<QString, int> clave{l.CodigoAB().trimmed(), leida->idTercero};
        auto p = vigentes.constFind(clave);
        if (p == vigentes.cend())
            p = vigentes.insert(clave, productos.getPrecioVigente(clave.first, clave.second));
        if (p->CodigoAB == QLatin1String("0") || p->PrecioUnidad == 0.0) {
            catalogo.avisos << QStringLiteral("%1 ya no está a la venta: no se grabó.").arg(l.NombreProducto());
            continue;
        }
        if (p->Bloquear) {
            catalogo.avisos << QStringLiteral("%1 está bloqueado: no se grabó.").arg(l.NombreProducto());
            continue;
        }
        clsComandas c = l;
        if (!Dinero::iguales(p->PrecioVenta, leida->precio)) {
            const double unidades = -l.cantidad();
            const double impuesto = p->ImpVr * unidades;
            c.setValor(p->PrecioVenta * unidades);
            c.setImpVr(Reparto::redondear(impuesto, 4));
            c.setBImp(c.valor() - impuesto);
            c.setImpX(p->NombreImpuesto.isEmpty() ? QStringLiteral("0") : p->NombreImpuesto);
            catalogo.avisos << QStringLiteral("El precio de %1 cambió: se grabó a %2 la unidad.")
                                   .arg(l.NombreProducto(), Utilidades::FormatoMoneda(p->PrecioVenta));
        }
        lineas << c;
    }
    return lineas;
}

} // namespace

CuentaSobreTope::CuentaSobreTope() : DatabaseError(0, NumeroTexto::mensajeTope())
{
}

double DAO_Comandas::medidaCuenta(const QString& idMesa)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT COALESCE(SUM(Valor), 0), COALESCE(MAX(ABS(Valor)), 0), COALESCE(MAX(ABS(Cantidad)), 0) "
                       "FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' AND Concepto = 'Ventas'"),
        {idMesa});
    return std::max({std::fabs(NumeroTexto::deColumna(rs.Fields(0))), NumeroTexto::deColumna(rs.Fields(1)),
                     NumeroTexto::deColumna(rs.Fields(2))});
}

void DAO_Comandas::comprobarTope(const QString& idMesa, double antes)
{
    BloqueoFilas::tomarTurno(*ConexionBD, QStringLiteral("Comandas cuenta ") + idMesa);
    const double despues = medidaCuenta(idMesa);
    // Not a number at all (a value stored broken) is no sum to refuse here.
    if (std::isfinite(despues) && despues > NumeroTexto::topeValores() && despues > antes &&
        !Dinero::iguales(despues, antes))
        throw CuentaSobreTope();
}

// Records the side dishes chosen for one screen row against the saved line; in operating mode 3
// the line is flagged for a recipe change instead. Each one handled is given the row -1.
void DAO_Comandas::registrarAcompanamientosLinea(QList<clsAcompanamientos>& acompanamientos, const clsComandas& l,
                                                 qint64 idComanda)
{
    for (clsAcompanamientos& a : acompanamientos) {
        if (a.fila() != l.idComandServer() || a.fila() == -1)
            continue;
        if (ModoFuncionamiento == 3)
            ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ESTADOSERVER = 'X' WHERE IdComanda = ?"),
                                {idComanda});
        else
            DAO_Acompanamientos().registrar(idComanda, a.CodigoProducto(), a.CodigoAcompanamiento(),
                                            std::fabs(l.cantidad()) * a.cantidad());
        a.setFila(-1);
    }
}

qint64 DAO_Comandas::insertarLineaNueva(const clsComandas& l, const QString& idMesa, const QString& concepto,
                                        qint64 idFactura, qint64 idTercero, const QString& personas,
                                        qint64 idRecomendador)
{
    const qint64 id = insertar(columnasLinea(l, idMesa, concepto, idFactura, idTercero, personas, idRecomendador) +
                               marcasNuevas(l));
    encolarLinea(id, QStringLiteral("A"));
    return id;
}

void DAO_Comandas::EliminarLineas(const QList<qint64>& ids)
{
    Transaccion tr(*ConexionBD);
    for (qint64 id : ids) {
        encolar(QStringLiteral("SELECT * FROM Acompanamientos WHERE IDCOMANDA = ? ORDER BY ID"), id,
                kTablaAcompanamientos, QStringLiteral("E"));
        ConexionBD->comando(QStringLiteral("DELETE FROM Acompanamientos WHERE IDCOMANDA = ?"), {id});
        encolarLinea(id, QStringLiteral("E"));
        ConexionBD->comando(QStringLiteral("DELETE FROM Comandas WHERE IdComanda = ?"), {id});
    }
    tr.commit();
}

void DAO_Comandas::setCuentaMesa(const QList<clsComandas>& entregado, const QString& idMesa,
                                 QList<clsAcompanamientos>& acompanamientos, qint64 idTercero, int personas,
                                 qint64 idRecomendador, bool remoto, const QList<LineaComanda>* cargadas,
                                 CatalogoAlGrabar* catalogo)
{
    QList<clsComandas> pedido = entregado;
    if (TipoEstacion == QStringLiteral("TERMINAL")) {
        encolarPedidoTerminal(pedido, idMesa, acompanamientos, personas);
        return;
    }

    if (cargadas && nadaQueGrabar(*this, pedido, idMesa, acompanamientos, idTercero, personas, idRecomendador,
                                  *cargadas)) {
        imprimirAlGrabar(pedido, idMesa, remoto);
        return;
    }

    // The caller's side dishes are marked as recorded only once the save stands.
    QList<clsAcompanamientos> trabajo;
    const int personasPedidas = personas;
    ConexionBD->enTransaccion([&] {
        trabajo = acompanamientos;
        personas = personasPedidas;
        BloqueoFilas::limitarEspera(*ConexionBD, kEsperaBloqueoMs);

        // The account's open lines, locked: from here until the commit no other station settles,
        // moves or changes them, so what is checked below still holds when it is written.
        QHash<qint64, LineaGuardada> abiertas;
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT IdComanda, CodigoAB, Cantidad, Valor, Detalle FROM Comandas "
                                "WHERE idMesa = ? AND Estado = 'Pendiente' ORDER BY IdComanda") +
                     BloqueoFilas::clausula(*ConexionBD),
                 {idMesa});
             !rs.Eof(); rs.MoveNext()) {
            abiertas.insert(static_cast<qint64>(rs.numero(QStringLiteral("IdComanda"))),
                            {rs.texto(QStringLiteral("CodigoAB")), rs.numero(QStringLiteral("Cantidad")),
                             rs.texto(QStringLiteral("Detalle")), rs.numero(QStringLiteral("Valor"))});
        }
        if (puntoDePrueba)
            puntoDePrueba("grabar");
        comprobarFechaTrabajo();
        const qint64 idFactura = IdFacturaCuenta(idMesa, 0);
        const double medidaAntes = medidaCuenta(idMesa);

        // The lines the screen knew: those it loaded, or without that every open line.
        QList<qint64> conocidas;
        QList<qint64> perdidas; // loaded, but no longer open lines of the account
        bool cambiada = false;
        if (cargadas) {
            for (const LineaComanda& c : *cargadas) {
                if (c.idComanda <= 0)
                    continue;
                conocidas << c.idComanda;
                const auto it = abiertas.constFind(c.idComanda);
                if (it == abiertas.cend())
                    perdidas << c.idComanda;
                else if (!igualQueCargada(*it, c))
                    cambiada = true;
            }
        } else {
            conocidas = abiertas.keys();
        }

        // Every stored line handed over must be one the screen knew and still an open line of this
        // account, once: another station may have settled, moved or deleted it since.
        QSet<qint64> entregadas;
        for (const clsComandas& l : pedido) {
            const qint64 id = l.id();
            if (id == 0)
                continue;
            if (!abiertas.contains(id))
                perdidas << id;
            else if (entregadas.contains(id) || !conocidas.contains(id))
                cambiada = true;
            entregadas.insert(id);
        }
        if (!perdidas.isEmpty())
            throw CuentaModificada(idMesa, facturaDeLineas(perdidas));
        if (cambiada)
            throw CuentaModificada(idMesa, 0);

        if (personas <= 0)
            personas = getPersonasCuenta(idMesa, 0);
        // Within the transaction, so that the prices and blocks checked are those of the lines written.
        if (catalogo)
            pedido = alCatalogo(entregado, *catalogo);

        // Only lines the screen knew and left out are deleted: a line another station added since
        // the screen loaded the account stays.
        QList<qint64> retiradas;
        for (qint64 id : conocidas) {
            if (!entregadas.contains(id))
                retiradas << id;
        }
        std::sort(retiradas.begin(), retiradas.end());
        EliminarLineas(retiradas);

        for (int i = 0; i < pedido.size(); ++i) {
            const clsComandas& l = pedido[i];
            const QString personasLinea = i == 0 && personas > 0 ? QString::number(personas) : QString();
            qint64 id = l.id();
            if (id == 0) {
                id = insertarLineaNueva(l, idMesa, QStringLiteral("Ventas"), idFactura, idTercero, personasLinea,
                                        idRecomendador);
            } else {
                QList<Columna> columnas = columnasLinea(l, idMesa, QStringLiteral("Ventas"), idFactura, idTercero,
                                                       personasLinea, idRecomendador);
                if (cambioParaCocina(abiertas.value(id), l))
                    columnas += marcasNuevas(l);
                if (actualizarSiDifiere(id, columnas))
                    encolarLinea(id, QStringLiteral("A"));
            }
            registrarAcompanamientosLinea(trabajo, l, id);
        }
        // Against the account as stored now: another station may have added to it since it was loaded.
        comprobarTope(idMesa, medidaAntes);
        if (puntoDePrueba)
            puntoDePrueba("tope");
    });
    acompanamientos = trabajo;
    imprimirAlGrabar(pedido, idMesa, remoto);
}

void DAO_Comandas::encolarPedidoTerminal(const QList<clsComandas>& pedido, const QString& idMesa,
                                         QList<clsAcompanamientos>& acompanamientos, int personas)
{
    QList<clsAcompanamientos> trabajo = acompanamientos;
    Transaccion tr(*ConexionBD);
    for (int i = 0; i < pedido.size(); ++i) {
        const clsComandas& l = pedido[i];
        QStringList columnas{QStringLiteral("Servicio"), QStringLiteral("Tabla"), QStringLiteral("Funcion"),
                             QStringLiteral("Enviado"),  QStringLiteral("Origen"), QStringLiteral("Destino")};
        QVariantList valores{2, kTablaPedidoTerminal, QStringLiteral("A"), 0, QStringLiteral("0"), QStringLiteral("0")};
        const QStringList campos{idMesa,
                                 l.CodigoAB(),
                                 textoNumero(-l.cantidad()),
                                 QString::number(UsuarioActual.id()),
                                 QStringLiteral("0"),
                                 l.Detalle(),
                                 i == 0 && personas > 0 ? QString::number(personas) : QString()};
        for (int c = 0; c < campos.size(); ++c) {
            columnas << QStringLiteral("Campo%1").arg(c + 1);
            valores << RstADO::TextoNoNulo(campos[c]); // no persons, no note: '' for the main station
        }
        int campo = kPrimerCampoAcompanamiento;
        for (clsAcompanamientos& a : trabajo) {
            if (a.fila() != l.idComandServer() || a.fila() == -1)
                continue;
            if (campo > kUltimoCampo)
                throw DatabaseError(0, QStringLiteral("La línea %1 tiene más acompañamientos de los que caben "
                                                      "en el envío a la estación principal.")
                                           .arg(l.NombreProducto()));
            columnas << QStringLiteral("Campo%1").arg(campo++);
            valores << QString::number(a.CodigoAcompanamiento());
            a.setFila(-1);
        }
        QStringList marcas;
        for (int c = 0; c < columnas.size(); ++c)
            marcas << QStringLiteral("?");
        ConexionBD->comando(QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES (%2)")
                                .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                            valores);
    }
    tr.commit();
    acompanamientos = trabajo;
}

bool DAO_Comandas::RegistrarComanda(const QString& idMesa, const QString& codigo, const QString& detalle,
                                    int unidades, const QString& personas, const QString& mesero)
{
    bool hecho = false;
    try {
        hecho = RegistrarProducto(idMesa, codigo, detalle, unidades, personas, mesero);
    } catch (const DatabaseError&) {
        hecho = false;
    }
    if (!hecho)
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error en el regsitro"), QStringLiteral("Error"));
    return hecho;
}

namespace
{

// A note is kept in pieces of 35 characters: Detalle, Detalle1 and what is left.
QStringList trozosNota(const QString& nota)
{
    return {nota.left(35), nota.mid(35, 35), nota.mid(70)};
}

qint64 insertarProducto(const QString& idMesa, const QString& codigo, const RegistroProducto& producto,
                        int unidades, const QString& mesero, const QList<Columna>& propias)
{
    const QString quien = mesero.isEmpty() ? UsuarioActual.nombre() : mesero;
    QList<Columna> columnas{
        {QStringLiteral("CodigoAB"), codigo},
        {QStringLiteral("Valor"), unidades * producto.PrecioUnidad, false},
        {QStringLiteral("idMesa"), idMesa},
        {QStringLiteral("NombreProducto"), producto.NombreProducto},
        {QStringLiteral("Cantidad"), -unidades, false},
        {QStringLiteral("Fecha"), FechaSistema},
        {QStringLiteral("Hora"), Utilidades::Ahora()},
        {QStringLiteral("IdProducto"), static_cast<int>(Utilidades::MinutosJornadaDbl()), false},
        {QStringLiteral("Estado"), QStringLiteral("Pendiente")},
        {QStringLiteral("Mesero"), quien},
        {QStringLiteral("nick"), QString()},
        {QStringLiteral("Concepto"), QStringLiteral("Ventas")},
        {QStringLiteral("ok"), QStringLiteral("0")},
        {QStringLiteral("tin"), QStringLiteral("O")},
    };
    return insertar(columnas + propias);
}

} // namespace

bool DAO_Comandas::RegistrarProducto(const QString& idMesa, const QString& codigo, const QString& detalle,
                                     int unidades, const QString& personas, const QString& mesero)
{
    const QStringList nota = trozosNota(detalle);
    const RegistroProducto producto = DAO_Productos().getProducto(codigo, 0);
    insertarProducto(idMesa, codigo, producto, unidades, mesero,
                     {{QStringLiteral("desp"), QStringLiteral("X")},
                      {QStringLiteral("despCoc"), QStringLiteral("Y")},
                      {QStringLiteral("Detalle"), nota[0]},
                      {QStringLiteral("Detalle1"), nota[1]},
                      {QStringLiteral("Detalle2"), personas},
                      {QStringLiteral("Negocio"), producto.Negocio},
                      {QStringLiteral("ImprCoc"), QStringLiteral("S")}});
    return true;
}

bool DAO_Comandas::RegistrarProductoCompuesto(const QString& idMesa, const QString& codigo,
                                              const QString& detalle, int unidades, const QString& personas,
                                              const QString& mesero)
{
    try {
        const QStringList nota = trozosNota(detalle);
        insertarProducto(idMesa, codigo, DAO_Productos().getProducto(codigo, 0), unidades, mesero,
                         {{QStringLiteral("desp"), QStringLiteral("S")},
                          {QStringLiteral("despCoc"), QStringLiteral("S")},
                          {QStringLiteral("tdc"), 0, false},
                          {QStringLiteral("tdm"), 0, false},
                          {QStringLiteral("Detalle"), nota[0]},
                          {QStringLiteral("Detalle1"), nota[1]},
                          {QStringLiteral("Detalle2"), nota[2].isEmpty() ? personas : nota[2]},
                          {QStringLiteral("Negocio"), QString()},
                          {QStringLiteral("ImprCoc"), QStringLiteral(" ")}});
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}
