/*
 * Exercises, through their widgets, the dialog that registers suppliers, the list that opens it
 * and the dialog that picks or registers the party of a credit. A typical test stores parties
 * through dao or opens a blank dialog, fills boxes found by object name and presses a button. It
 * then compares the recorded messages, what the dialog reports and what a new read of the stored
 * party gives. Messages pile up in mensajes during a test, so the list is cleared where an exact
 * comparison follows earlier ones.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "screens/parties/FrmInfoProveedores.h"
#include "screens/parties/dlgClienteCreditoIndustrial.h"
#include "screens/parties/dlgProveedor.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace
{

class RegistroProveedores : public PruebaPantallasTerceros
{
protected:
    // In the supplier dialog idCliente is a field, set before show() so that the dialog has its
    // party when it appears. In the credit dialog it is a method and the assignment would not
    // compile, so the constexpr test discards it there and an id passed for that type is ignored.
    template <typename D> std::unique_ptr<D> abrir(int id = 0)
    {
        auto d = std::make_unique<D>();
        if constexpr (std::is_same_v<D, dlgProveedor>)
            d->idCliente = id;
        d->show();
        return d;
    }
    static TextSearch* busqueda(QWidget& d, const char* n) { return hijo<TextSearch>(d, n); }
    static TextValidador* tasa(QWidget& d, const char* n) { return hijo<TextValidador>(d, n); }
    // isHidden() answers for the frame's own state; isVisible() would also depend on the dialog
    // being on screen.
    static bool marcoVisible(QWidget& d) { return !hijo<QGroupBox>(d, "frmImpuestos")->isHidden(); }
    // Stands in for a touch on a row of the search list. The row carries only the id, so a name or
    // document read from the boxes afterwards was not supplied by it.
    static void elegir(QWidget& d, const char* caja, int id)
    {
        QStringList fila{QString::number(id)};
        emit busqueda(d, caja)->SelectOption(fila);
    }
    // A supplier of the common regime, large taxpayer, with a credit limit.
    int proveedoraComun()
    {
        DatosTercero t;
        t.nombre = "DISTRIBUIDORA ANDINA";
        t.IdDocumento = "900-7";
        t.regimen = "Comun";
        t.GranContribuyente = true;
        t.proveedor = true;
        // No test here enters a credit limit in a dialog, so reading 1200 after a save shows that
        // the save kept what it does not edit.
        t.Cupo = 1200;
        return dao.Registrar(t);
    }
};

// The regime is chosen on its list; one stored in any other way shows as stored, and the tax frame
// follows it in any case.
TEST_P(RegistroProveedores, TheTaxFrameFollowsTheRegimeInAnyCase)
{
    auto d = abrir<dlgProveedor>();
    EXPECT_FALSE(marcoVisible(*d));
    auto* regimen = hijo<QComboBox>(*d, "cboRegimen");
    EXPECT_FALSE(regimen->isEditable()) << "a touch on its text would open the keyboard, not its list";
    regimen->setCurrentText("Comun");
    EXPECT_TRUE(marcoVisible(*d));
    int documento = 0;
    // Case is ignored but spaces are not: "COMUN" shows the frame, while "Comun " with its
    // trailing space counts as another regime and hides it.
    for (const auto& [texto, visible] : {std::pair{"comun", true}, std::pair{"Simplificado", false},
                                         std::pair{"COMUN", true}, std::pair{"Comun ", false}}) {
        DatosTercero t;
        t.nombre = QStringLiteral("PROVEEDOR %1").arg(++documento);
        t.IdDocumento = QStringLiteral("800-%1").arg(documento);
        t.regimen = texto;
        t.proveedor = true;
        auto guardado = abrir<dlgProveedor>(dao.Registrar(t));
        // A list that is not editable can only show one of its items, so a stored text such as
        // "comun" has to be among them exactly as written.
        EXPECT_EQ(hijo<QComboBox>(*guardado, "cboRegimen")->currentText(), texto);
        EXPECT_EQ(marcoVisible(*guardado), visible) << texto;
    }

    const int id = proveedoraComun();
    auto cargado = abrir<dlgProveedor>(id);
    EXPECT_TRUE(marcoVisible(*cargado));
    // proveedoraComun() gives no rates; they read "0", not an empty box.
    EXPECT_EQ(tasa(*cargado, "txtIcaP")->Text(), "0");
    EXPECT_EQ(tasa(*cargado, "txtRteFteP")->Text(), "0");
    EXPECT_TRUE(hijo<QCheckBox>(*cargado, "chkGranContribiyente")->isChecked());
    // The comparison is exact: this name box ends in three spaces, the one of the credit dialog in
    // two.
    EXPECT_EQ(busqueda(*cargado, "txtsNombre")->Text(), "DISTRIBUIDORA ANDINA   ");
}

TEST_P(RegistroProveedores, NewSupplierKeepsMarksAndRates)
{
    auto d = abrir<dlgProveedor>();
    // The name is checked first and the check stops there: with both boxes empty only the name is
    // reported, and the document comes up once a name is given.
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Debe ingresar un nombre de proveedor"});
    busqueda(*d, "txtsNombre")->setText("Lacteos del Valle");
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(mensajes.textos().last(), "El valor del documento no puede ser nulo");

    busqueda(*d, "txtsDocumento")->setText("811-2");
    hijo<QComboBox>(*d, "cboRegimen")->setCurrentText("Comun");
    hijo<QComboBox>(*d, "cboPersona")->setCurrentText("Juridica");
    hijo<QCheckBox>(*d, "chkGranContribiyente")->setChecked(true);
    hijo<QCheckBox>(*d, "chkAutorretenedor")->setChecked(true);
    tasa(*d, "txtIcaP")->setText("9,66");
    tasa(*d, "txtRteFteP")->setText("2,5");
    mensajes.mensajes.clear();
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro de informacion correcta"});
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d->modelo().tercero().IcaP, 9.66);
    // The two rates are kept on different scales: "9,66" stays 9.66, but "2,5" is divided by 100
    // into 0.025 and multiplied back when the dialog shows it again.
    EXPECT_DOUBLE_EQ(d->modelo().tercero().RteFteP, 0.025);

    // The name was typed in mixed case and is looked up here in capitals.
    const DatosTercero t = dao.getTerceroNombre("LACTEOS DEL VALLE");
    EXPECT_TRUE(t.GranContribuyente && t.Autorretenedor && t.proveedor);
    EXPECT_FALSE(t.cliente);
    EXPECT_EQ(t.Persona, "Juridica");
    auto otra = abrir<dlgProveedor>(t.idTercero);
    EXPECT_EQ(tasa(*otra, "txtIcaP")->Text(), "9,66");
    EXPECT_EQ(tasa(*otra, "txtRteFteP")->Text(), "2,5");

    // A rate that does not read is refused with its box; the dialog stays open, nothing is lost.
    tasa(*otra, "txtRteFteP")->setText("2,5%x");
    mensajes.mensajes.clear();
    pulsar(*otra, "cmdAceptar");
    ASSERT_EQ(mensajes.textos().size(), 1);
    EXPECT_TRUE(mensajes.textos()[0].startsWith("Valor Rte Fuente: ")) << mensajes.textos()[0].toStdString();
    EXPECT_NE(otra->result(), QDialog::Accepted);
    EXPECT_EQ(tasa(*otra, "txtRteFteP")->Text(), "2,5%x");
    // A new dialog reads the stored rate, so "2,5" proves the refused save wrote nothing. The
    // temporary dialog lives until the end of the full expression, long enough to read its child.
    EXPECT_EQ(abrir<dlgProveedor>(t.idTercero)->findChild<TextValidador*>("txtRteFteP")->Text(), "2,5");
}

TEST_P(RegistroProveedores, ChangingAnExistingSupplierStoresItsMarksAndKeepsTheRest)
{
    const int id = proveedoraComun();
    const int cliente = tercero("ANA MARIA RUIZ", "55", "c");
    auto d = abrir<dlgProveedor>(id);
    hijo<QCheckBox>(*d, "chkGranContribiyente")->setChecked(false);
    hijo<QCheckBox>(*d, "chkAutorretenedor")->setChecked(true);
    hijo<QLineEdit>(*d, "TextMail")->clear(); // an emptied box does not clear the stored value
    // Emptied after both parties are stored, so that cola() speaks for the save below and not for
    // the setup.
    conn().comando("DELETE FROM COMUNICACIONES");
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Modificacion de informacion correcta"});
    DatosTercero t = dao.getTercero(id);
    EXPECT_FALSE(t.GranContribuyente);
    EXPECT_TRUE(t.Autorretenedor);
    // proveedoraComun() gave no mail, so this is the text the party was stored with in its place.
    EXPECT_EQ(t.Mail, "No Definido");
    EXPECT_EQ(t.Cupo, 1200.0);
    EXPECT_EQ(t.nombre, "DISTRIBUIDORA ANDINA");
    EXPECT_FALSE(cola().isEmpty());

    // A customer chosen in the name search becomes a supplier as well.
    auto otro = abrir<dlgProveedor>();
    elegir(*otro, "txtsNombre", cliente);
    // Choosing a row hands its id to the dialog, so the save that follows changes this party
    // instead of registering another.
    EXPECT_EQ(otro->idCliente, cliente);
    EXPECT_EQ(busqueda(*otro, "txtsDocumento")->Text(), "55   ");
    pulsar(*otro, "cmdAceptar");
    t = dao.getTercero(cliente);
    EXPECT_TRUE(t.cliente && t.proveedor);

    // Closing without saving leaves no party chosen.
    auto cerrado = abrir<dlgProveedor>(id);
    // idCliente held the supplier's id when the dialog opened; closing is what sets it back to
    // zero.
    pulsar(*cerrado, "CommandButton");
    EXPECT_EQ(cerrado->idCliente, 0);
}

TEST_P(RegistroProveedores, TheSupplierListOpensTheDialogAndReloads)
{
    const int id = proveedoraComun();
    DatosTercero carnes;
    carnes.nombre = "CARNES DEL LLANO";
    carnes.IdDocumento = "830";
    carnes.proveedor = true;
    const int otra = dao.Registrar(carnes);
    // A customer who is not a supplier: the list below must leave this name out.
    tercero("SOLO CLIENTE", "1", "c");
    FrmInfoProveedores lista;
    EXPECT_EQ(lista.windowTitle(), "Informacion Proveedores");
    EXPECT_EQ(titulos(*lista.grid()),
              (QStringList{"idtercero", "A", "E", "NOMBRE", "DOCUMENTO", "DIRECCION", "TELEFONO1", "MAIL"}));
    // Ordered by name, not by registration: DISTRIBUIDORA ANDINA was stored first and comes
    // second.
    EXPECT_EQ(columna(*lista.grid(), "NOMBRE"), (QStringList{"CARNES DEL LLANO", "DISTRIBUIDORA ANDINA"}));
    EXPECT_EQ(lista.grid()->ColWidth("NOMBRE"), 2000);
    ASSERT_EQ(lista.grid()->TablaConsulta()->FixedCols(), 5) << "the name stays in sight while the list scrolls";

    // One touch on any column of a row, frozen or not, opens its supplier, whichever row was chosen
    // before; every column shown is a finger wide.
    for (const auto& [fila, proveedor] : {std::pair{2, id}, std::pair{1, otra}, std::pair{2, id}}) {
        // Row 1 is CARNES DEL LLANO and row 2 DISTRIBUIDORA ANDINA. Row 2 is visited again after
        // row 1, so a dialog opened for the row chosen earlier would be noticed.
        SCOPED_TRACE(fila);
        EXPECT_GE(tocarCadaCelda<dlgProveedor>(lista, *lista.grid(), fila, proveedor), 4)
            << "the row numbers, A, E and the name at least";
    }

    // Has to be in place before the button is pressed, since it fills and accepts the dialog which
    // that press opens.
    trabajarDialogo = [&](QDialog& d) {
        busqueda(d, "txtsNombre")->setText("Frutas La Vega");
        busqueda(d, "txtsDocumento")->setText("70");
        pulsar(d, "cmdAceptar");
    };
    pulsar(lista, "BntNuevoCliente");
    EXPECT_EQ(columna(*lista.grid(), "NOMBRE"), (QStringList{"CARNES DEL LLANO", "DISTRIBUIDORA ANDINA", "FRUTAS LA VEGA"}));
}

TEST_P(RegistroProveedores, CreditEntityWithoutAPartyRegistersACustomer)
{
    for (const bool comun : {false, true}) {
        SCOPED_TRACE(comun);
        auto d = abrir<dlgClienteCreditoIndustrial>();
        busqueda(*d, "txtDocumento")->setText(comun ? "A-1" : "A-2");
        busqueda(*d, "txtNombre")->setText(comun ? "Industrias Sol" : "Industrias Luna");
        hijo<QCheckBox>(*d, "chkComun")->setChecked(comun);
        EXPECT_EQ(marcoVisible(*d), comun);
        tasa(*d, "txtIcaP")->setText("11,04");
        // With the box unticked the tax frame is hidden, and a rate that does not read, "x", must
        // not block the save; it counts as 0.
        tasa(*d, "txtRteFteP")->setText(comun ? "2,5" : "x");
        pulsar(*d, "cmdAceptar");
        EXPECT_EQ(d->result(), QDialog::Accepted);
        ASSERT_GT(d->idCliente(), 0);
        const DatosTercero t = dao.getTercero(d->idCliente());
        EXPECT_EQ(t.regimen, comun ? "Comun" : "Simplificado");
        EXPECT_TRUE(t.cliente);
        EXPECT_FALSE(t.proveedor || t.empleado || t.socio || t.otro);
        // The credit gets the name as it was typed, not in capitals.
        EXPECT_EQ(d->NombreCredito(), comun ? "Industrias Sol" : "Industrias Luna");
        EXPECT_DOUBLE_EQ(d->TasaIcaCredito(), 11.04);
        // Here "2,5" is reported as 2.5, not as the 0.025 the supplier dialog keeps in its party.
        EXPECT_DOUBLE_EQ(d->TasaRteFteCredito(), comun ? 2.5 : 0.0);
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty()); // no confirmation of the save
}

TEST_P(RegistroProveedores, CreditEntityChosenUpdatedOrClosed)
{
    const int id = proveedoraComun();
    auto d = abrir<dlgClienteCreditoIndustrial>();
    // A text made only of spaces counts as empty, for the name here and for the document below.
    busqueda(*d, "txtNombre")->setText("   ");
    busqueda(*d, "txtDocumento")->setText("1");
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Debe escribir un nombre para el cliente"});
    busqueda(*d, "txtNombre")->setText("X");
    busqueda(*d, "txtDocumento")->setText("  ");
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(mensajes.textos().last(), "Debe escribir un documento para el cliente");

    elegir(*d, "txtDocumento", id);
    EXPECT_EQ(busqueda(*d, "txtNombre")->Text(), "DISTRIBUIDORA ANDINA  ");
    EXPECT_TRUE(hijo<QCheckBox>(*d, "chkComun")->isChecked());
    EXPECT_TRUE(marcoVisible(*d));
    EXPECT_EQ(tasa(*d, "txtIcaP")->Text(), "0");
    tasa(*d, "txtIcaP")->setText("7");
    // Closing drops the chosen party and also the 7 just typed: id and both rates read zero.
    pulsar(*d, "cmdCerrar");
    EXPECT_EQ(d->idCliente(), 0);
    EXPECT_EQ(d->TasaIcaCredito(), 0.0);
    EXPECT_EQ(d->TasaRteFteCredito(), 0.0);

    auto otra = abrir<dlgClienteCreditoIndustrial>();
    elegir(*otra, "txtNombre", id);
    // Only the regime should change, from "Comun" to "Simplificado", and the customer mark be
    // added; the supplier mark, large taxpayer mark and limit stay.
    hijo<QCheckBox>(*otra, "chkComun")->setChecked(false);
    pulsar(*otra, "cmdAceptar");
    EXPECT_EQ(otra->idCliente(), id);
    const DatosTercero t = dao.getTercero(id);
    EXPECT_TRUE(t.cliente && t.proveedor && t.GranContribuyente);
    EXPECT_EQ(t.regimen, "Simplificado");
    EXPECT_EQ(t.Cupo, 1200.0);
    EXPECT_EQ(t.nombre, "DISTRIBUIDORA ANDINA");
}

// A rate refused as its box is left names its box, and the save of either form that holds the tax
// frame refuses it in the same words; the box keeps the text and the focus.
TEST_P(RegistroProveedores, ARateRefusedOnLeavingItsBoxNamesItAsTheSaveDoes)
{
    // It reads as a number, yet both rates refuse it.
    const QString malo = "150";
    auto proveedor = abrir<dlgProveedor>(proveedoraComun());
    auto entidad = abrir<dlgClienteCreditoIndustrial>();
    // The frame must be showing: a hidden one does not have its rates refused on saving.
    hijo<QCheckBox>(*entidad, "chkComun")->setChecked(true);
    busqueda(*entidad, "txtNombre")->setText("HOTEL SABANA");
    busqueda(*entidad, "txtDocumento")->setText("900555111");
    // Each row holds the box under test, the box that takes the focus from it, and the name its
    // refusal starts with.
    const struct {
        const char* caja;
        const char* otra;
        const char* nombre;
    } cajas[] = {{"txtIcaP", "txtRteFteP", "Valor ICA"}, {"txtRteFteP", "txtIcaP", "Valor Rte Fuente"}};
    // The casts give the braced list a single element type, which the loop needs.
    for (QDialog* d : {static_cast<QDialog*>(proveedor.get()), static_cast<QDialog*>(entidad.get())})
        for (const auto& k : cajas) {
            SCOPED_TRACE(d->objectName().toStdString() + " " + k.caja);
            d->activateWindow();
            // A box only has keyboard focus in the active window, and two dialogs are open, so
            // each is activated on its turn.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            QLineEdit* caja = tasa(*d, k.caja)->TextPrincipal();
            caja->setFocus();
            QCoreApplication::processEvents();
            caja->clear();
            QTest::keyClicks(caja, malo);
            mensajes.mensajes.clear();
            tasa(*d, k.otra)->TextPrincipal()->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            // Exactly one message: putting the focus back must not set off a second refusal.
            ASSERT_EQ(mensajes.textos().size(), 1) << mensajes.textos().join("|").toStdString();
            EXPECT_TRUE(mensajes.textos()[0].startsWith(QString(k.nombre) + ": ")) << mensajes.textos()[0].toStdString();
            EXPECT_TRUE(caja->hasFocus());
            EXPECT_EQ(caja->text(), malo);
            // The form's save refuses the same text in the same words, and saves nothing.
            const QString dicho = mensajes.textos()[0];
            mensajes.mensajes.clear();
            pulsar(*d, "cmdAceptar");
            EXPECT_EQ(mensajes.textos(), QStringList{dicho});
            EXPECT_TRUE(d->isVisible());
            // Left in place, "150" would be refused again when the next pass moves the focus or
            // saves, and that pass expects one message about its own box.
            caja->clear();
        }
    EXPECT_EQ(entidad->idCliente(), 0);
    EXPECT_EQ(entidad->TasaIcaCredito(), 0.0);
}

// The TEST_P bodies above run only for the parameters an instantiation supplies.
INSTANCIAR_POR_MOTOR(RegistroProveedores);

} // namespace
