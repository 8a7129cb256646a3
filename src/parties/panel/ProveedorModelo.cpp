#include "parties/panel/ProveedorModelo.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"

#include <cmath>

namespace
{
const QString kFormulario = QStringLiteral("dlgProveedor");
} // namespace

ProveedorModelo::Cajas ProveedorModelo::cargar(int idCliente, bool* hayTercero)
{
    m_tercero = ReglasTercero::leer(m_dao, idCliente, kFormulario);
    if (m_tercero.idTercero > 0) {
        try {
            m_dao.leerTasas(m_tercero);
        } catch (const DatabaseError& e) {
            ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), kFormulario);
        }
    }
    const DatosTercero& t = m_tercero;
    if (hayTercero)
        *hayTercero = !t.nombre.isEmpty();
    Cajas c;
    if (t.nombre.isEmpty())
        return c;
    static_cast<ReglasTercero::Contacto&>(c) = ReglasTercero::contactoDe(t);
    c.ciudad = t.Ciudad;
    c.representante = t.representante;
    c.persona = t.Persona;
    c.regimen = t.regimen;
    c.granContribuyente = t.GranContribuyente;
    c.autorretenedor = t.Autorretenedor;
    // Kept as a fraction, shown as the percent typed: 0,025 shows 2,5.
    c.rteFteP = ReglasTercero::texto(std::round(t.RteFteP * 100 * 1e6) / 1e6);
    c.icaP = ReglasTercero::texto(t.IcaP);
    return c;
}

bool ProveedorModelo::muestraImpuestos(const QString& regimen)
{
    return ReglasTercero::esComun(regimen);
}

bool ProveedorModelo::guardar(const Cajas& cajas, Foco* foco)
{
    if (foco)
        *foco = Foco::Ninguno;
    if (cajas.nombre.isEmpty())
        return ReglasTercero::rechazar(QStringLiteral("Debe ingresar un nombre de proveedor"), Foco::Nombre,
                                       foco);
    if (cajas.documento.isEmpty())
        return ReglasTercero::rechazar(ReglasTercero::kDocumentoNulo, Foco::Documento, foco);

    // The rates are read before anything is written: while their frame shows (the common regime),
    // one that does not read is told, with its box, and nothing is saved; the boxes keep what was
    // typed. A hidden frame's box that does not read leaves its rate as it was.
    const bool conTasas = ReglasTercero::esComun(cajas.regimen);
    const ReglasTercero::TasaLeida ica = ReglasTercero::leerTasa(QStringLiteral("Valor ICA"), cajas.icaP);
    if (conTasas && !ica.mensaje.isEmpty())
        return ReglasTercero::rechazar(ica.mensaje, Foco::Ica, foco);
    const ReglasTercero::TasaLeida rteFte = ReglasTercero::leerTasa(QStringLiteral("Valor Rte Fuente"), cajas.rteFteP);
    if (conTasas && !rteFte.mensaje.isEmpty())
        return ReglasTercero::rechazar(rteFte.mensaje, Foco::RteFuente, foco);

    DatosTercero t = m_tercero;
    ReglasTercero::ponerContacto(cajas, t);
    t.regimen = cajas.regimen;
    t.Persona = cajas.persona;
    t.Autorretenedor = cajas.autorretenedor;
    t.GranContribuyente = cajas.granContribuyente;
    t.representante = cajas.representante;
    t.Ciudad = cajas.ciudad;
    if (ica.mensaje.isEmpty())
        t.IcaP = ica.valor;
    if (rteFte.mensaje.isEmpty())
        t.RteFteP = rteFte.valor / 100.0;
    // The role goes with the same write, so the party is never stored without it.
    t.proveedor = true;

    // The change of a party keeps the marks as registered; ticking or unticking them here is what
    // the supplier's tax profile is for.
    const bool marcasCambiadas =
        t.GranContribuyente != m_tercero.GranContribuyente || t.Autorretenedor != m_tercero.Autorretenedor;
    if (!ReglasTercero::guardar(m_dao, t, kFormulario, [&] {
            if (marcasCambiadas)
                m_dao.setMarcasTributarias(t.idTercero, t.GranContribuyente, t.Autorretenedor);
            m_dao.setTasas(t.idTercero, t.IcaP, t.RteFteP);
        }))
        return false;
    m_tercero = t;
    return true;
}
