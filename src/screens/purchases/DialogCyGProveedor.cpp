#include "screens/purchases/DialogCyG.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "purchases/MensajesCompras.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"
#include "users/clsUsuario.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include <algorithm>

// The supplier steps of the purchase screen: a supplier found by the search, a party turned into
// a supplier, or a new supplier registered from its document.

namespace
{

using MensajesCompras::aviso;
using MensajesCompras::pregunta;

const QString kAvisoNoRegistrado =
    QStringLiteral("El proveedor no esta registrado; registrelo tocando la caja del documento, "
                   "marcando su numero de cedula o NIT y tocando Enter");
const QString kAvisoParecidos =
    QStringLiteral("Toque el proveedor en la lista; si es uno nuevo, registrelo tocando la caja del "
                   "documento, marcando su numero de cedula o NIT y tocando Enter");

void errorPantalla(const DatabaseError& e, const char* procedimiento)
{
    MensajesCompras::error(e, QString::fromLatin1(procedimiento), QStringLiteral("DialogCyG"));
}

} // namespace

// The supplier search drops its list under itself, inside the supplier frame: the frame grows to
// hold the whole list and the notice under it, so that every supplier listed can be touched, and
// goes back to its size when the list closes.
void DialogCyG::ajustarMarcoProveedor()
{
    constexpr int kAltoMarco = 140;
    constexpr int kAvisoArriba = 72;
    const int bajoLista = txtProveedor->geometry().bottom() + 4;
    LabelAviso->move(LabelAviso->x(), std::max(kAvisoArriba, bajoLista));
    int alto = std::max(kAltoMarco, bajoLista);
    if (!LabelAviso->isHidden())
        alto = std::max(alto, LabelAviso->geometry().bottom() + 1);
    FrameProveedor->resize(FrameProveedor->width(), alto);
    FrameProveedor->raise();
}

bool DialogCyG::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == txtProveedor && e->type() == QEvent::Resize)
        ajustarMarcoProveedor();
    return QDialog::eventFilter(objeto, e);
}

void DialogCyG::mostrarProveedor(const QString& nombre, const QString& documento)
{
    // The withholding rates its form keeps, for the proposal of the totals.
    try {
        DAO_Terceros().leerTasas(m_proveedor);
    } catch (const DatabaseError& e) {
        errorPantalla(e, "mostrarProveedor");
    }
    LblTercero->setText(nombre + QStringLiteral("\r\n") + documento);
    LblTercero->show();
    txtProveedor->hide();
    FrameProveedor->hide();
    FrameNumeroFactura->show();
    TextIdFactura->show();
    TextIdFactura->setFocus();
}

void DialogCyG::proveedorElegido(const QStringList& valores)
{
    try {
        m_proveedor = DAO_Terceros().getTercero(valores.value(0).toInt());
    } catch (const DatabaseError& e) {
        errorPantalla(e, "txtProveedor_SelectOption");
        return;
    }
    if (m_proveedor.nombre.isEmpty())
        return;
    // Chosen from the list after a search that asked for a document: that step is over.
    TxtDocumento->setText(QString());
    TxtDocumento->hide();
    LabelAviso->hide();
    ajustarMarcoProveedor();
    mostrarProveedor(m_proveedor.nombre, m_proveedor.IdDocumento);
}

void DialogCyG::proveedorEnter(int& tecla)
{
    const QString texto = txtProveedor->Text();
    if (tecla != 13 || texto.isEmpty() ||
        !UsuarioActual.FuncionActiva(QStringLiteral("Registrar Proveedores")))
        return;
    try {
        m_proveedor = DAO_Terceros().getTerceroNombre(texto);
        if (m_proveedor.nombre.isEmpty()) {
            // A part of a name or document lists the suppliers it matches to be touched: offering a
            // new registration first would make a second copy of a supplier already kept. The
            // document box is offered beside the list for a supplier that is really new, and the
            // name box stays open, with its text, to be corrected.
            const bool hayParecidos = txtProveedor->Buscar() > 0;
            LabelAviso->setText(hayParecidos ? kAvisoParecidos : kAvisoNoRegistrado);
            TxtDocumento->show();
            LabelAviso->show();
            ajustarMarcoProveedor();
            if (!hayParecidos)
                TxtDocumento->setFocus();
            return;
        }
        // A party already made a supplier is not asked again.
        if (!m_proveedor.proveedor) {
            if (!pregunta(QStringLiteral(
                    "El proveedor existe como un tercero, ¿Desea convertirlo en proveedor?")))
                return;
            m_proveedor.proveedor = true;
            DAO_Terceros().setRolesTercero(m_proveedor);
        }
    } catch (const DatabaseError& e) {
        errorPantalla(e, "txtProveedor_KeyPress");
        return;
    }
    mostrarProveedor(m_proveedor.nombre, m_proveedor.IdDocumento);
}

void DialogCyG::documentoEnter(int& tecla)
{
    if (tecla != 13)
        return;
    const QString documento = TxtDocumento->Text();
    if (!Utilidades::ValidarNumeroDocumento(documento)) {
        aviso(QStringLiteral("El numero de documento no es valido"), IconoMensaje::Exclamacion);
        TxtDocumento->setFocus();
        return;
    }
    const QString nombre = txtProveedor->Text();
    try {
        DAO_Terceros terceros;
        m_proveedor = terceros.getTerceroDocumento(documento);
        if (!m_proveedor.nombre.isEmpty()) {
            const QString texto =
                m_proveedor.proveedor
                    ? QStringLiteral(
                          "El documento esta registrado otro proveedor ¿Desa modificar la información?")
                    : QStringLiteral("El documento esta registrado como un tercero que no es proveedor ¿Desa "
                                     "marcarlo como "
                                     "proveedor?");
            if (!pregunta(texto)) {
                ReiniciarRegistro();
                return;
            }
            // The name typed reaches the parties table when the invoice is saved.
            m_proveedor.nombre = nombre;
            m_proveedor.proveedor = true;
            terceros.setRolesTercero(m_proveedor);
        } else {
            if (!pregunta(QStringLiteral("El proveedor no esta registrado, ¿Desea Registrarlo?"))) {
                ReiniciarRegistro();
                return;
            }
            DatosTercero nuevo;
            const QString noDefinido = QStringLiteral("No Definido");
            nuevo.IdDocumento = documento;
            nuevo.nombre = nombre;
            for (QString* campo : {&nuevo.representante, &nuevo.TipoDocumento, &nuevo.Persona, &nuevo.regimen,
                                   &nuevo.Direccion, &nuevo.Ciudad, &nuevo.Telefono1, &nuevo.Telefono2,
                                   &nuevo.Mail, &nuevo.Comentarios})
                *campo = noDefinido;
            nuevo.proveedor = true;
            m_proveedor = terceros.getTercero(terceros.Registrar(nuevo));
        }
    } catch (const DatabaseError& e) {
        errorPantalla(e, "TxtDocumento_KeyPress");
        return;
    }
    mostrarProveedor(nombre, documento);
    TxtDocumento->setText(QString());
    TxtDocumento->hide();
    TextIdFactura->setFocus();
}
