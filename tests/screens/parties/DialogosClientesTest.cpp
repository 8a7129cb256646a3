/*
 * Works three dialogs that find, complete or register a customer: deliveries, the customer of an
 * invoice, and the customer assigned to an account. The helpers either pick an option in a search
 * box or write text into it, and the difference matters, since picking brings an existing party
 * while text may describe a new one. Accepting saves the party and leaves its id in the dialog;
 * cancelling or closing leaves 0. The tests show the same dialog again and again, so they also
 * check that nothing of the previous customer remains. Roles, documents and remarks are read back
 * through the DAO.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "parties/panel/DomiciliosModelo.h"
#include "screens/parties/DialogClienteFactura.h"
#include "screens/parties/DialogDomicilios.h"
#include "screens/parties/dlgAsignarCliene.h"
#include "support/Capturas.h"
#include "support/TecladoTexto.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The delivery, invoice-customer and assign-customer dialogs offscreen, worked as a cashier would.
class DialogosClientes : public PruebaPantallasTerceros
{
protected:
    static void elegir(QWidget& d, const char* caja, int id)
    {
        QStringList fila{QString::number(id)};
        // Picking from the list is played by emitting the signal with the id, as text, in the
        // first field.
        emit hijo<TextSearch>(d, caja)->SelectOption(fila);
    }
    static void escribir(QWidget& d, const char* caja, const QString& texto)
    {
        // The boxes are of two kinds: a TextSearch is tried first, and a plain QLineEdit is used
        // when there is none by that name.
        if (auto* b = d.findChild<TextSearch*>(caja))
            b->setText(texto);
        else
            hijo<QLineEdit>(d, caja)->setText(texto);
    }
    DatosTercero leer(int id) { return dao.getTercero(id); }
    // The shown pieces of a window that lie over one another, as "a sobre b".
    static QStringList solapados(const QWidget& d)
    {
        // Only the window's direct children are compared, so pieces inside a frame are not checked
        // against each other. isVisible is false until the window is shown, so calling this
        // earlier would give an empty list that proves nothing.
        QList<QWidget*> piezas;
        for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->isWindow())
                piezas << w;
        QStringList r;
        for (qsizetype i = 0; i < piezas.size(); ++i)
            for (qsizetype j = i + 1; j < piezas.size(); ++j)
                if (piezas[i]->geometry().intersects(piezas[j]->geometry()))
                    r << QStringLiteral("%1 «%2» sobre %3 «%4»")
                             .arg(piezas[i]->objectName(), piezas[i]->property("text").toString(),
                                  piezas[j]->objectName(), piezas[j]->property("text").toString());
        return r;
    }
    // Roles as letters p, c, e, s, o.
    QString roles(int id)
    {
        const DatosTercero t = leer(id);
        // The letters come in a fixed order, so a supplier who becomes a customer reads "pc"
        // whichever role came first.
        return QString(t.proveedor ? "p" : "") + (t.cliente ? "c" : "") + (t.empleado ? "e" : "") +
               (t.socio ? "s" : "") + (t.otro ? "o" : "");
    }
    int idDeNombre(const QString& nombre) { return dao.getTerceroNombre(nombre).idTercero; }
    void venta(int tercero, const QString& producto, const QString& tabla = "Comandas")
    {
        // A table name cannot be bound as a parameter, so it is put into the text; the values are
        // bound.
        conn().comando(
            QString("INSERT INTO %1 (NombreProducto, Cantidad, Valor, Fecha, Concepto, Tercero, idFactura) "
                    "VALUES (?, -1, 20000, '2025-01-10', 'Ventas', ?, 5)")
                .arg(tabla),
            {producto, QString::number(tercero)});
    }

    DAO_Terceros dao;

    // The flag is true for the sqlite run alone. The parameter is set before the fixture is built,
    // so it can already be read here.
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(DialogosClientes, ADeliveryNameNeedsThreePiecesToBeSaved)
{
    // Pieces are counted by the blanks between them after trimming the ends: "ANA  RUIZ", with two
    // blanks, has an empty piece in the middle and counts as three, while the blanks around "  ANA
    // RUIZ  " add nothing.
    const struct {
        const char* nombre;
        bool completo;
    } casos[] = {{"ANA RUIZ", false}, {"ANA MARIA RUIZ", true}, {"ANA  RUIZ", true}, {"  ANA RUIZ  ", false}};
    for (const auto& c : casos)
        EXPECT_EQ(DomiciliosModelo::nombreCompleto(c.nombre), c.completo) << c.nombre;

    DialogDomicilios d;
    d.show();
    auto* guardar = hijo<BtnGeneral>(d, "CommandCargarRegistro");
    escribir(d, "txtNombre", "ANA RUIZ");
    EXPECT_FALSE(guardar->isVisible());
    escribir(d, "txtNombre", "ANA MARIA RUIZ");
    EXPECT_TRUE(guardar->isVisible());
}

TEST_P(DialogosClientes, ADeliveryCustomerIsFoundByTelephoneOrSaved)
{
    // Registered as a supplier only, so that the customer role found after saving can only come
    // from the dialog.
    const int ana = tercero("ANA MARIA RUIZ", "4455", "p");
    conn().comando("UPDATE TERCEROS SET Telefono1 = '555' WHERE idTercero = ?", {ana});
    conn().comando(
        "INSERT INTO PW (IdEmpleado, idTercero, nombre, Documento, acceso) VALUES (900, ?, 'ANA MARIA "
        "RUIZ', '4455', 'CLIENTE')",
        {ana});
    conn().comando(
        "INSERT INTO Clientes (idTercero, Direccion, Telefono, Comentarios) VALUES (?, 'CRA 1', '555', ' ')",
        {ana});
    venta(ana, "PIZZA");

    DialogDomicilios d;
    d.show();
    elegir(d, "txtTelefono", ana);
    EXPECT_EQ(d.idCliente(), ana);
    EXPECT_EQ(d.telefono(), "555");
    auto* preferencias = hijo<FlexGridReport>(d, "fgrPreferencias");
    // The title row and the one product sold to her.
    ASSERT_EQ(preferencias->rows(), 2);
    EXPECT_EQ(preferencias->TextMatrix(1, QStringLiteral("Producto")), "PIZZA");
    capturas.guardar(&d, "DialogDomicilios");

    // Saved under an existing name: the customer role is added, the document stays.
    pulsar(d, "CommandCargarRegistro");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.idCliente(), ana);
    EXPECT_EQ(roles(ana), "pc");
    EXPECT_EQ(leer(ana).IdDocumento, "4455");

    // A new name: a customer only, the telephone its document; an empty address stops first.
    d.show();
    // Showing the dialog again forgets the customer accepted before.
    EXPECT_EQ(d.idCliente(), 0);
    escribir(d, "txtNombre", "LUIS PEREZ GOMEZ");
    escribir(d, "txtTelefono", "3101234567");
    pulsar(d, "CommandCargarRegistro");
    EXPECT_EQ(mensajes.textos().last(), "Debe escribir un valor de dirección");
    EXPECT_TRUE(d.isVisible());
    // Only the address is added: the name and the telephone must have survived the refusal, as the
    // next click saves with them.
    escribir(d, "txtDireccion", "CALLE 5");
    pulsar(d, "CommandCargarRegistro");
    const int luis = idDeNombre("LUIS PEREZ GOMEZ");
    ASSERT_GT(luis, 0);
    EXPECT_EQ(d.idCliente(), luis);
    EXPECT_EQ(roles(luis), "c");
    EXPECT_EQ(leer(luis).IdDocumento, "3101234567");

    // Closed by its box, the dialog hands back no customer.
    d.show();
    // Picking a customer is not enough; without saving, the id goes back to 0 on closing.
    elegir(d, "txtNombre", luis);
    d.close();
    EXPECT_EQ(d.idCliente(), 0);
}

// What the cashier typed in the delivery dialog opens the registration already filled in; a
// registration closed without a party leaves the typing where it was, one accepted hands its party back.
TEST_P(DialogosClientes, TheDeliveryDialogHandsWhatWasTypedToTheRegistration)
{
    DialogDomicilios d;
    d.show();
    const auto teclear = [&d](const char* caja, const QString& texto) {
        QWidget* c = d.findChild<QWidget*>(caja);
        ASSERT_NE(c, nullptr) << caja;
        // A search box is made of several widgets, and the keys must go to the line edit inside
        // it. A plain line edit has no such child and receives them itself.
        if (auto* interna = c->findChild<QLineEdit*>("TextBuscar"))
            c = interna;
        c->setFocus();
        teclearTexto(c, texto);
    };
    teclear("txtTelefono", "3105550000");
    teclear("txtNombre", "LUIS PEREZ GOMEZ");
    teclear("txtDireccion", "CALLE 5 # 10-20");

    QStringList vistos;
    bool aceptar = false;
    trabajarDialogo = [&](QDialog& r) {
        // The boxes are read before anything is pressed, so vistos holds what the registration was
        // opened with. While aceptar is false nothing else is done, and the dialog ends without a
        // party.
        vistos = QStringList{hijo<TextSearch>(r, "TextNombre")->Text(), hijo<QLineEdit>(r, "TextTelefono")->text(),
                             hijo<QLineEdit>(r, "TextDireccion")->text(), hijo<TextSearch>(r, "TextDocumento")->Text()};
        if (aceptar) {
            // The document is the one box that arrives empty, so it is filled in before accepting.
            escribir(r, "TextDocumento", "1144");
            pulsar(r, "OKButton");
        }
    };
    hijo<QPushButton>(d, "ImageSelectCliente")->click();
    ASSERT_EQ(dialogosAbiertos, 1);
    EXPECT_EQ(vistos, (QStringList{"LUIS PEREZ GOMEZ", "3105550000", "CALLE 5 # 10-20", ""}));
    EXPECT_EQ(QStringList({d.nombre(), d.telefono(), d.direccion()}),
              (QStringList{"LUIS PEREZ GOMEZ", "3105550000", "CALLE 5 # 10-20"}));
    EXPECT_EQ(d.idCliente(), 0);

    aceptar = true;
    hijo<QPushButton>(d, "ImageSelectCliente")->click();
    // The same three texts arrive the second time, so the first registration did not use up what
    // was typed.
    EXPECT_EQ(vistos.mid(0, 3), (QStringList{"LUIS PEREZ GOMEZ", "3105550000", "CALLE 5 # 10-20"}));
    const int luis = idDeNombre("LUIS PEREZ GOMEZ");
    ASSERT_GT(luis, 0);
    EXPECT_EQ(d.idCliente(), luis);
    EXPECT_EQ(leer(luis).Telefono1, "3105550000");
    EXPECT_EQ(leer(luis).Direccion.trimmed(), "CALLE 5 # 10-20");
    // The name is compared trimmed, since the one that comes back from a saved party may carry
    // blanks at its ends.
    EXPECT_EQ(QStringList({d.nombre().trimmed(), d.telefono(), d.direccion()}),
              (QStringList{"LUIS PEREZ GOMEZ", "3105550000", "CALLE 5 # 10-20"}));
}

TEST_P(DialogosClientes, AnInvoiceCustomerWithBranchesNeedsOne)
{
    const int cadena = tercero("CADENA SAS", "800", "p");
    DatosTercero t = leer(cadena);
    DatosSucursal sur;
    sur.nombre = "sur";
    sur.NombreMunicipio = "Cali";
    dao.RegistrarSucursal(t, sur);
    t.SyA = true;
    dao.Modificar(t);
    // Never chosen: it is here to own document 801, which is typed further down.
    const int otra = tercero("OTRA SAS", "801", "c");

    DialogClienteFactura d;
    d.show();
    elegir(d, "TextNombre", cadena);
    EXPECT_TRUE(hijo<QWidget>(d, "Frame")->isVisible());
    // The finger-tall boxes, the colour key under them and the branches' frame each keep their line.
    EXPECT_EQ(solapados(d), QStringList());
    auto* grid = hijo<FlexGrid>(d, "ListaSucursales");
    // The title row and the branch "sur" registered above.
    ASSERT_EQ(grid->Rows(), 2);

    pulsar(d, "OKButton");
    EXPECT_EQ(mensajes.textos().last(), "Debe seleccionar un codigo de sucursal o Agencia");
    EXPECT_TRUE(d.isVisible());

    // A branch named like another in that municipality is refused; the first in another gets 00001.
    hijo<QPushButton>(d, "BtnAdSucursal")->click();
    EXPECT_TRUE(hijo<QWidget>(d, "ControlPanelXP")->isVisible());
    EXPECT_EQ(solapados(d), QStringList());
    // "SUR" and "sur" count as the same name. The refusals come one at a time: first the missing
    // address, then a location typed but not picked from the list, then the repeated name.
    escribir(d, "TextNombreSucursal", "SUR");
    hijo<QPushButton>(d, "BtnGrabarSucursal")->click();
    EXPECT_EQ(mensajes.textos().last(), "Debe escribir la dirección de la sucursal");
    escribir(d, "TextDirSucursal", "CRA 9");
    escribir(d, "TextUbicacion", "Cali");
    hijo<QPushButton>(d, "BtnGrabarSucursal")->click();
    EXPECT_EQ(mensajes.textos().last(), "Debe seleccionar de la lista la ubicación de la sucursal");
    QStringList cali{"76001", "Cali"};
    emit hijo<TextSearch>(d, "TextUbicacion")->SelectOption(cali);
    hijo<QPushButton>(d, "BtnGrabarSucursal")->click();
    EXPECT_EQ(mensajes.textos().last(), "El Nombre de esa sucursal ya esta registrado");
    QStringList medellin{"05001", "Medellín"};
    emit hijo<TextSearch>(d, "TextUbicacion")->SelectOption(medellin);
    hijo<QPushButton>(d, "BtnGrabarSucursal")->click();
    ASSERT_EQ(grid->Rows(), 3);
    // The municipality's code followed by a five-digit number: 05001 + 00001 = 0500100001. The
    // branch in Cali does not advance the count for Medellín.
    EXPECT_EQ(grid->TextMatrix(2, 0), "0500100001");
    EXPECT_FALSE(hijo<QWidget>(d, "ControlPanelXP")->isVisible());
    capturas.guardar(&d, "DialogClienteFactura");

    grid->setRow(2);
    emit grid->Click();
    pulsar(d, "OKButton");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.idTercero(), cadena);
    // Cerrado tells how the dialog ended: 1 after accepting, 2 after cancelling.
    EXPECT_EQ(d.Cerrado(), 1);
    EXPECT_EQ(d.CodSucursal(), "0500100001");
    EXPECT_EQ(roles(cadena), "pc");

    // A typed document of another party is refused; Cancel gives nothing.
    d.show();
    escribir(d, "TextDocumento", "801");
    escribir(d, "TextNombre", "COPIA");
    pulsar(d, "OKButton");
    // The message names the party that already has the document, and the check below makes sure no
    // COPIA was registered.
    EXPECT_TRUE(mensajes.textos().last().contains("OTRA SAS"));
    EXPECT_EQ(idDeNombre("COPIA"), 0);
    pulsar(d, "CancelButton");
    // The customer accepted on the previous showing must not come back after a cancel.
    EXPECT_EQ(d.idTercero(), 0);
    EXPECT_EQ(d.Cerrado(), 2);
    EXPECT_TRUE(d.NombreCliente().isEmpty() && d.Telefono().isEmpty() && d.Direccion().isEmpty());
    Q_UNUSED(otra);
}

TEST_P(DialogosClientes, AnAssignedCustomerKeepsItsRolesAndRemarks)
{
    const int prov = tercero("CLINICA SUR", "900", "p");
    conn().comando("UPDATE TERCEROS SET Comentarios = 'PAGA A 30 DIAS' WHERE idTercero = ?", {prov});
    // Gives the customer a sale in CONGEN, the table chosen here instead of the default, so that
    // the restart has something to clear.
    venta(prov, "CONSULTA", "CONGEN");

    dlgAsignarCliene d;
    d.show();
    EXPECT_FALSE(hijo<BtnGeneral>(d, "cmdLimpiarLista")->isVisible());
    elegir(d, "txtNombre", prov);
    // The restart button appears only once a customer is chosen.
    ASSERT_TRUE(hijo<BtnGeneral>(d, "cmdLimpiarLista")->isVisible());
    pulsar(d, "cmdLimpiarLista");
    EXPECT_EQ(mensajes.textos().last(), "Proceso de reinicio terminado");
    EXPECT_EQ(dao.getTotalFacturadoCliente(prov), 0.0);
    capturas.guardar(&d, "dlgAsignarCliene");
    pulsar(d, "OKButton");
    EXPECT_EQ(d.idTercero(), prov);
    EXPECT_EQ(d.NombreCliente().trimmed(), "CLINICA SUR");
    EXPECT_EQ(roles(prov), "pc");
    // Saving from this dialog adds a role to an existing party and must not overwrite the remarks
    // it does not show.
    EXPECT_EQ(leer(prov).Comentarios, "PAGA A 30 DIAS");
    EXPECT_EQ(leer(prov).IdDocumento, "900");

    // A new person without a date picked: no birth date, the marker in its remarks.
    d.show();
    escribir(d, "txtDocumento", "1144");
    escribir(d, "txtNombre", "MARTA LOPEZ");
    pulsar(d, "OKButton");
    const int marta = idDeNombre("MARTA LOPEZ");
    ASSERT_GT(marta, 0);
    EXPECT_EQ(d.idTercero(), marta);
    // A date box always holds some date, so one left untouched must be saved as the zero date and
    // not as the day it happens to display.
    EXPECT_EQ(leer(marta).FNacimiento, DatosTercero::fechaCero());
    EXPECT_EQ(leer(marta).Comentarios, "VOZOZUVADIVU_8445");
    EXPECT_EQ(roles(marta), "c");

    // A typed document another party has is refused; Cancel gives nobody.
    d.show();
    escribir(d, "txtDocumento", "900");
    escribir(d, "txtNombre", "OTRA PERSONA");
    pulsar(d, "OKButton");
    EXPECT_TRUE(mensajes.textos().last().contains("CLINICA SUR"));
    // Closed after a refusal, the dialog must give back neither CLINICA SUR nor MARTA LOPEZ, who
    // was accepted the time before.
    d.close();
    EXPECT_EQ(d.idTercero(), 0);
    EXPECT_TRUE(d.NombreCliente().isEmpty());
}

INSTANCIAR_POR_MOTOR(DialogosClientes);

} // namespace
