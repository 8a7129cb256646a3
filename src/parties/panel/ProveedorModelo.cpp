#include "parties/panel/ProveedorModelo.h"

#include "parties/panel/ReglasTercero.h"

namespace
{
const QString kFormulario = QStringLiteral("dlgProveedor");
} // namespace

ProveedorModelo::Cajas ProveedorModelo::cargar(int idCliente, bool* hayTercero)
{
    m_tercero = ReglasTercero::leer(m_dao, idCliente, kFormulario);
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
    c.rteFteP = ReglasTercero::texto(t.RteFteP * 100);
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

    DatosTercero t = m_tercero;
    ReglasTercero::ponerContacto(cajas, t);
    t.regimen = cajas.regimen;
    t.Persona = cajas.persona;
    t.Autorretenedor = cajas.autorretenedor;
    t.GranContribuyente = cajas.granContribuyente;
    t.representante = cajas.representante;
    t.Ciudad = cajas.ciudad;
    t.IcaP = ReglasTercero::numero(cajas.icaP, t.IcaP);
    t.RteFteP = ReglasTercero::numero(cajas.rteFteP, t.RteFteP);
    // The role goes with the same write, so the party is never stored without it.
    t.proveedor = true;

    // The change of a party keeps the marks as registered; ticking or unticking them here is what
    // the supplier's tax profile is for.
    const bool marcasCambiadas =
        t.GranContribuyente != m_tercero.GranContribuyente || t.Autorretenedor != m_tercero.Autorretenedor;
    if (!ReglasTercero::guardar(m_dao, t, kFormulario, [&] {
            if (marcasCambiadas)
                m_dao.setMarcasTributarias(t.idTercero, t.GranContribuyente, t.Autorretenedor);
        }))
        return false;
    m_tercero = t;
    return true;
}
