/*
 * Edits a copy of the table map in memory and writes it back only on request. Loading fills the
 * zone and table lists and resets the shown zone and the selection, both plain indexes that the
 * editing methods act on. Deleted tables are only marked inactive, so an index handed out earlier
 * keeps pointing at the same table until the next load. Resizing reads the selected rectangle,
 * works out its new edges and stores them through the same setter other callers use. Saving passes
 * both whole lists to the store.
 */
#include "ordering/MapaMesasModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "ordering/DAO_Mesas.h"
#include "ordering/DAO_Zonas.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>
#include <cmath>

namespace
{

// Bounds both the number of tables in one grid and the last table number it gives out.
constexpr double kMaximoCuadricula = 32767.0;

// The boxes read as every number box does: "1.500" is fifteen hundred twips, "2,5" two and a half.
bool leerNumero(const QString& texto, double& valor)
{
    bool ok = false;
    valor = NumeroTexto::leer(texto.trimmed(), &ok, false);
    return ok && std::isfinite(valor);
}

} // namespace

void MapaMesasModelo::cargar(const QList<RegistroZona>& zonas, const QList<RegistroMesa>& mesas)
{
    m_zonas = zonas;
    m_mesas = mesas;
    m_zonaActual = 0;
    m_seleccionada = 0;
    // The first table is read just below, so the list must hold at least one entry by then.
    if (m_mesas.isEmpty())
        m_mesas << RegistroMesa();
    // An unnamed first zone or first table counts as an empty map too, and both lists are then
    // replaced whole. The pattern table is a copy of the first one, so the fields not set here,
    // Activa among them, keep the values they had.
    if (m_zonas.isEmpty() || m_zonas[0].nombre.isEmpty() || m_mesas[0].idmesa.isEmpty()) {
        RegistroZona z;
        z.id = QStringLiteral("0");
        z.nombre = QStringLiteral("Zona 1");
        m_zonas = {z};
        RegistroMesa patron = m_mesas[0];
        patron.idmesa = QStringLiteral("00");
        patron.Zona = 0;
        patron.posicionX = 200;
        patron.posicionY = 200;
        patron.Alto = 1500;
        patron.ancho = 1500;
        m_mesas = {patron};
    }
}

void MapaMesasModelo::leer()
{
    cargar(DAO_Zonas().getZonas(), DAO_Mesas().getMesas());
}

QRectF MapaMesasModelo::rectMesa(int i) const
{
    if (!valida(i))
        return {};
    const RegistroMesa& m = m_mesas[i];
    return {m.posicionY, m.posicionX, m.ancho, m.Alto};
}

bool MapaMesasModelo::visible(int i) const
{
    return valida(i) && m_mesas[i].Activa && m_mesas[i].Zona == m_zonaActual;
}

void MapaMesasModelo::mostrarZona(int z)
{
    if (z >= 0 && z < m_zonas.size())
        m_zonaActual = z;
}

int MapaMesasModelo::agregarZona()
{
    // The new zone's index equals the old list size, so the name runs one ahead: with two zones
    // stored, the third gets id "2" and the name "Zona 3".
    const int n = static_cast<int>(m_zonas.size());
    RegistroZona z;
    z.id = QString::number(n);
    z.nombre = QStringLiteral("Zona ") + QString::number(n + 1);
    m_zonas << z;
    m_zonaActual = n;
    return n;
}

void MapaMesasModelo::renombrarZona(const QString& nombre)
{
    if (m_zonaActual < m_zonas.size())
        m_zonas[m_zonaActual].nombre = nombre;
}

void MapaMesasModelo::asignarImagenZona(const QImage& imagen)
{
    if (m_zonaActual < m_zonas.size()) {
        m_zonas[m_zonaActual].Imagen = imagen;
        m_zonas[m_zonaActual].ImagenCargada = !imagen.isNull();
    }
}

void MapaMesasModelo::eliminarZona()
{
    if (m_zonas.size() <= 1)
        return;
    const int z = m_zonaActual;
    // Zones are matched by list position, so the numbers must close up together with the list.
    // Deleting zone 1 of four switches off its tables, moves those of zone 2 to 1 and those of
    // zone 3 to 2, and leaves zone 0 alone. Tables already inactive are renumbered as well, which
    // keeps the whole list consistent.
    for (RegistroMesa& m : m_mesas) {
        if (m.Zona == z)
            m.Activa = false;
        else if (m.Zona > z)
            --m.Zona;
    }
    m_zonas.removeAt(z);
    m_zonaActual = 0;
}

int MapaMesasModelo::agregarMesa()
{
    // Only the size comes from the selected table and only the name from the first one; the caller
    // gives the new table its own name afterwards if it needs one. Appending leaves the existing
    // indexes valid.
    const QRectF tamano = rectMesa(m_seleccionada);
    RegistroMesa m;
    m.idmesa = m_mesas[0].idmesa;
    m.Zona = static_cast<qint16>(m_zonaActual);
    m.posicionX = 0;
    m.posicionY = 0;
    m.ancho = tamano.width();
    m.Alto = tamano.height();
    m.Activa = true;
    m_mesas << m;
    return static_cast<int>(m_mesas.size()) - 1;
}

void MapaMesasModelo::eliminarMesa()
{
    if (valida(m_seleccionada))
        m_mesas[m_seleccionada].Activa = false;
}

void MapaMesasModelo::renombrarMesa(const QString& nombre)
{
    if (valida(m_seleccionada))
        m_mesas[m_seleccionada].idmesa = nombre;
}

void MapaMesasModelo::asignarImagenMesa(const QString& ruta)
{
    if (valida(m_seleccionada))
        m_mesas[m_seleccionada].RutaImagen = ruta;
}

void MapaMesasModelo::seleccionar(int i)
{
    if (!valida(i))
        return;
    m_seleccionada = i;
    RegistroMesa& m = m_mesas[i];
    m.posicionX = std::round(m.posicionX);
    m.posicionY = std::round(m.posicionY);
    m.ancho = std::round(m.ancho);
    m.Alto = std::round(m.Alto);
}

void MapaMesasModelo::moverMesa(double izquierda, double arriba)
{
    if (!valida(m_seleccionada))
        return;
    // Rounding comes before the clamp, so a drop at -30.4 ends at 0. Only the left and top edges
    // are limited; the table may extend past the right and bottom ones.
    m_mesas[m_seleccionada].posicionY = std::max(0.0, std::round(izquierda));
    m_mesas[m_seleccionada].posicionX = std::max(0.0, std::round(arriba));
}

void MapaMesasModelo::fijarRect(int i, const QRectF& r)
{
    if (!valida(i))
        return;
    m_mesas[i].posicionY = r.left();
    m_mesas[i].posicionX = r.top();
    m_mesas[i].ancho = r.width();
    m_mesas[i].Alto = r.height();
}

QRectF MapaMesasModelo::rectManija(Manija m) const
{
    // For a table at left 200, top 200 and 1500 on each side, the top left handle starts at (100,
    // 100) and the bottom right one at (1700, 1700), each 100 wide.
    const QRectF t = rectMesa(m_seleccionada);
    const double l = kLadoManija;
    switch (m) {
    case Manija::Izquierda: return {t.left() - l, t.top() - l, l, l};
    case Manija::Arriba: return {t.right(), t.top() - l, l, l};
    case Manija::Abajo: return {t.left() - l, t.bottom(), l, l};
    case Manija::Derecha: return {t.right(), t.bottom(), l, l};
    }
    return {};
}

void MapaMesasModelo::soltarManija(Manija m, double x, double y)
{
    if (!valida(m_seleccionada))
        return;
    const double l = kLadoManija;
    // The dropped handle's top left corner; the others still lie around the old rectangle.
    const double hx = std::max(0.0, x - l / 2);
    // With the same 1500 table at (200, 200), dropping the bottom right handle at (1800, 1750)
    // gives hx 1750 and hy 1700. These become the right and bottom edges, so the table grows to
    // 1550 by 1500. The clamp keeps the handle itself on the surface at the left and top, so the
    // top left handle can bring the table no nearer than 100 to those edges.
    const double hy = std::max(0.0, y - l / 2);
    const QRectF t = rectMesa(m_seleccionada);
    double izquierda = t.left();
    double arriba = t.top();
    double derecha = t.right();
    double abajo = t.bottom();
    // Each handle lies outside its corner, so the table's edge is the handle's inner edge.
    switch (m) {
    case Manija::Izquierda:
        izquierda = hx + l;
        arriba = hy + l;
        break;
    case Manija::Arriba:
        derecha = hx;
        arriba = hy + l;
        break;
    case Manija::Abajo:
        izquierda = hx + l;
        abajo = hy;
        break;
    case Manija::Derecha:
        derecha = hx;
        abajo = hy;
        break;
    }
    double ancho = derecha - izquierda;
    double alto = abajo - arriba;
    // A corner dragged onto or past the opposite one gives a size of 0 or less. Only that case is
    // replaced; a small positive size such as 20 is kept.
    if (ancho <= 0)
        ancho = kTamanoMinimo;
    if (alto <= 0)
        alto = kTamanoMinimo;
    fijarRect(m_seleccionada, {izquierda, arriba, ancho, alto});
}

bool MapaMesasModelo::aplicarCampo(Campo c, const QString& texto)
{
    double v = 0;
    // Both checks run before anything is written, so unreadable text leaves the table as it was.
    if (!valida(m_seleccionada) || !leerNumero(texto, v))
        return false;
    RegistroMesa& m = m_mesas[m_seleccionada];
    // The axes cross here because posicionY holds the left edge and posicionX the top one;
    // valorCampo reads them back through rectMesa with the same mapping.
    switch (c) {
    case Campo::X: m.posicionY = v; break;
    case Campo::Y: m.posicionX = v; break;
    case Campo::Ancho: m.ancho = v; break;
    case Campo::Alto: m.Alto = v; break;
    }
    return true;
}

double MapaMesasModelo::valorCampo(Campo c) const
{
    const QRectF r = rectMesa(m_seleccionada);
    switch (c) {
    case Campo::X: return r.left();
    case Campo::Y: return r.top();
    case Campo::Ancho: return r.width();
    case Campo::Alto: return r.height();
    }
    return 0;
}

bool MapaMesasModelo::cargarCuadricula(const QString& filasTexto, const QString& columnasTexto,
                                       const QString& inicialTexto)
{
    double f = 0;
    double c = 0;
    double ini = 0;
    // Reading stops at the first bad box and leaves the later values at 0; the flag alone decides
    // that the input is refused.
    const bool numeros = leerNumero(filasTexto, f) && leerNumero(columnasTexto, c) && leerNumero(inicialTexto, ini);
    const double filas = std::round(f);
    const double columnas = std::round(c);
    const double inicial = std::round(ini);
    // The boxes are rounded first, so 0.4 rows counts as 0 and is refused. The products stay in
    // double, where huge inputs cannot overflow, and the casts to int below rely on these limits.
    // A grid of 3 by 4 starting at 10 ends at 10 + 12 - 1 = 21, and that last number is what the
    // limit checks.
    if (!numeros || filas < 1 || columnas < 1 || filas * columnas > kMaximoCuadricula ||
        inicial + filas * columnas - 1 > kMaximoCuadricula || inicial < -kMaximoCuadricula) {
        ModuleMsg::MensajeSimple(QStringLiteral("Hay una insconsistencia en los datos suministrados"),
                                 NombreEstablecimiento, IconoMensaje::Critico, BotonesMensaje::Aceptar);
        return false;
    }
    // Clearing the zone waits until the input has passed, so a refused grid costs no tables. The
    // old ones stay in the list, inactive, ahead of the new ones.
    for (RegistroMesa& m : m_mesas)
        if (m.Zona == m_zonaActual)
            m.Activa = false;
    const int nf = static_cast<int>(filas);
    const int nc = static_cast<int>(columnas);
    const double ancho = kAnchoSuperficie / nc;
    const double alto = kAltoSuperficie / nf;
    // Tables run along each row first. With 3 rows and 4 columns a cell is 2250 by 2500, and k = 5
    // falls in column 1 of row 1: left 2250, top 2500.
    for (int k = 0; k < nf * nc; ++k) {
        RegistroMesa m;
        m.idmesa = QString::number(static_cast<qint64>(inicial) + k);
        m.Zona = static_cast<qint16>(m_zonaActual);
        m.posicionY = (k % nc) * ancho;
        m.posicionX = (k / nc) * alto;
        m.ancho = ancho;
        m.Alto = alto;
        m.Activa = true;
        m_mesas << m;
    }
    return true;
}

bool MapaMesasModelo::grabar()
{
    try {
        // Inactive tables are passed along with the active ones. Only a DatabaseError becomes a
        // message and a false result; any other exception goes on to the caller.
        DAO_Mesas().ReemplazarMapa(m_zonas, m_mesas);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(QStringLiteral("No se pudo guardar el mapa: ") + e.text(),
                                 QStringLiteral("Configuracion de mapa de mesas"), IconoMensaje::Critico,
                                 BotonesMensaje::Aceptar);
        return false;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("El mapa se ha guardado correctamente"),
                             QStringLiteral("Confirmacion de Registro"), IconoMensaje::Informacion,
                             BotonesMensaje::Aceptar);
    return true;
}
