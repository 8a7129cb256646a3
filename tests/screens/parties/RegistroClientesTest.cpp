/*
 * Checks how a customer is registered, changed and deleted, through the dialog, through its model
 * alone and through the list that opens it. The dialog loads the party whose id it is given before
 * being shown; saving checks name, document and limit, and the tests then read the party back from
 * the database. Settings, prepared answers and dialog handlers must be in place before the press
 * or constructor that uses them.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "parties/panel/RegistroClienteModelo.h"
#include "screens/parties/FrmInfoClientes.h"
#include "screens/parties/dlgRegistroCliente.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"

#include <QLineEdit>

namespace
{

using Foco = RegistroClienteModelo::Foco;

class RegistroClientes : public PruebaPantallasTerceros
{
protected:
    // The dialog of the party, shown and loaded as its opener leaves it.
    std::unique_ptr<dlgRegistroCliente> dialogo(int id)
    {
        auto d = std::make_unique<dlgRegistroCliente>();
        // The id goes in before show(), so the boxes are already loaded when the caller gets the
        // dialog. An id with no party behind it opens as a new registration.
        d->idCliente = id;
        d->show();
        return d;
    }
    static QString texto(QWidget& d, const char* caja)
    {
        // The boxes are of three kinds with no common way to reach their text, so each kind is
        // tried in turn. The plain line edit comes last and goes through hijo.
        if (auto* s = d.findChild<TextSearch*>(QString::fromLatin1(caja)))
            return s->Text();
        if (auto* v = d.findChild<TextValidador*>(QString::fromLatin1(caja)))
            return v->Text();
        return hijo<QLineEdit>(d, caja)->text();
    }
    static void escribir(QWidget& d, const char* caja, const QString& t)
    {
        if (auto* s = d.findChild<TextSearch*>(QString::fromLatin1(caja)))
            s->setText(t);
        else if (auto* v = d.findChild<TextValidador*>(QString::fromLatin1(caja)))
            v->setText(t);
        else
            hijo<QLineEdit>(d, caja)->setText(t);
    }
    int conCupo(const QString& nombre, double cupo)
    {
        const int id = tercero(nombre, "77");
        // The limit is written straight to the table, so a stored value exists even when the
        // setting would keep the dialog from accepting one.
        conn().comando("UPDATE TERCEROS SET Cupo = ? WHERE idTercero = ?", {cupo, id});
        return id;
    }
};

TEST_P(RegistroClientes, TheCreditLimitFollowsTheSetting)
{
    struct Caso {
        bool cupos;
        bool columna;
        double guardado;
    };
    // With limits in use a limit that is no amount is refused, the dialog staying open and the stored
    // limit kept; with them off the box cannot be typed in and the stored limit goes back unchanged.
    for (const Caso caso : {Caso{false, false, 500.0}, Caso{true, true, 500.0}}) {
        SCOPED_TRACE(caso.cupos);
        CupoCrediticioClientes = caso.cupos;
        const int id = conCupo("ANA MARIA RUIZ", 500);
        // The list is built after the setting is changed, because whether it has the limit column
        // depends on it.
        FrmInfoClientes lista;
        EXPECT_EQ(titulos(*lista.grid()).contains("Cupo Creditos"), caso.columna);
        // The id column stays in the grid at width 0: out of sight, but there for the code that
        // needs the row's party.
        EXPECT_EQ(lista.grid()->ColWidth("IDTERCERO"), 0);
        EXPECT_EQ(lista.grid()->NombreArchivo, "Relacion de informacion de los clientes");

        auto d = dialogo(id);
        auto* cupo = hijo<TextValidador>(*d, "txtCupo");
        EXPECT_EQ(cupo->isEnabled(), caso.cupos);
        EXPECT_EQ(cupo->Text(), "500");
        // Setting text from code works on a disabled box too. With limits off, "abc" therefore
        // does reach the box, and the save must ignore it and keep 500.
        cupo->setText("abc");
        pulsar(*d, "cmdGrabar");
        EXPECT_EQ(d->result() == QDialog::Accepted, !caso.cupos);
        EXPECT_EQ(dao.getTercero(id).Cupo, caso.guardado);
    }
}

TEST_P(RegistroClientes, NameAndDocumentChecks)
{
    struct Caso {
        const char* nombre;
        const char* documento;
        const char* aviso; // empty when the save goes through
        Foco foco;
    };
    // The ends are trimmed before words are counted, so "  ANA RUIZ  " has two. Inner blanks are
    // not merged: "ANA  RUIZ" splits into ANA, an empty piece and RUIZ, which makes three and
    // passes.
    const Caso casos[] = {
        {"ANA RUIZ", "1", "El nombre debe tener minimo 3 palabras", Foco::Nombre},
        {"", "1", "El nombre debe tener minimo 3 palabras", Foco::Nombre},
        {"  ANA RUIZ  ", "1", "El nombre debe tener minimo 3 palabras", Foco::Nombre},
        {"ANA  RUIZ", "2", "", Foco::Ninguno}, // two blanks make an extra word
        {"ANA MARIA RUIZ", "", "El valor del documento no puede ser nulo", Foco::Documento},
        {"LUIS MARIA ROA", "   ", "", Foco::Ninguno}, // blanks pass: only an empty box is refused
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes.mensajes.clear();
        RegistroClienteModelo m;
        // Loading id 0 starts a new party, so each accepted row must add exactly one record and
        // each refused row none.
        m.cargar(0);
        Foco foco = Foco::Ninguno;
        const int antes = valor("SELECT COUNT(*) FROM TERCEROS").toInt();
        RegistroClienteModelo::Cajas cajas;
        cajas.nombre = c.nombre;
        cajas.documento = c.documento;
        const bool guardado = m.guardar(cajas, &foco);
        EXPECT_EQ(guardado, QString(c.aviso).isEmpty());
        EXPECT_EQ(foco, c.foco);
        // Stops here when nothing was recorded, since last() on an empty list is undefined.
        ASSERT_FALSE(mensajes.mensajes.isEmpty());
        if (guardado) {
            EXPECT_EQ(mensajes.mensajes.last().texto, "Registro de informacion correcta");
            EXPECT_EQ(valor("SELECT COUNT(*) FROM TERCEROS").toInt(), antes + 1);
        } else {
            EXPECT_EQ(mensajes.mensajes.last().tipo, "advertencia");
            EXPECT_EQ(mensajes.mensajes.last().texto, c.aviso);
            EXPECT_EQ(valor("SELECT COUNT(*) FROM TERCEROS").toInt(), antes);
        }
        EXPECT_EQ(mensajes.mensajes.last().titulo, "La Terraza");
    }
}

TEST_P(RegistroClientes, AnExistingSupplierOpensPaddedAndIsSavedTrimmedAsACustomer)
{
    const int id = tercero("PROVEEDORA DE CARNES", "800-1", "p");
    auto d = dialogo(id);
    // Loading adds three blanks after the name and the document, and saving takes them off again.
    // Code that compares the boxes with stored values has to allow for that.
    EXPECT_EQ(texto(*d, "TextNombre"), "PROVEEDORA DE CARNES   ");
    EXPECT_EQ(texto(*d, "TextDocumento"), "800-1   ");
    EXPECT_EQ(texto(*d, "TextTelefono1"), "300");
    EXPECT_TRUE(hijo<BtnGeneral>(*d, "cmdEliminar")->isVisible());
    escribir(*d, "TextMail", "carnes@x.co");
    // Empties the queue of whatever creating the party left there, so the entry checked below
    // comes from this save.
    conn().comando("DELETE FROM COMUNICACIONES");
    pulsar(*d, "cmdGrabar");

    EXPECT_EQ(mensajes.textos(), QStringList{"Modificacion de informacion correcta"});
    const DatosTercero t = dao.getTercero(id);
    EXPECT_EQ(t.nombre, "PROVEEDORA DE CARNES");
    EXPECT_EQ(t.IdDocumento, "800-1");
    EXPECT_EQ(t.Mail, "carnes@x.co");
    // Saving here adds the customer role and leaves the supplier role standing, so one record
    // serves both lists.
    EXPECT_TRUE(t.cliente && t.proveedor);
    EXPECT_EQ(cola(1), QStringList{QString("12 A %1").arg(id)});

    FrmInfoClientes lista;
    EXPECT_TRUE(columna(*lista.grid(), "NOMBRE").contains("PROVEEDORA DE CARNES"));
}

TEST_P(RegistroClientes, NewCustomerFromTheListIsListedWithOnlyTheCustomerRole)
{
    FrmInfoClientes lista;
    const int filas = lista.grid()->rows();
    // Set before the press, because the list opens the dialog from inside it and goes on only when
    // the dialog is finished.
    trabajarDialogo = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Registro Cliente");
        EXPECT_FALSE(hijo<BtnGeneral>(static_cast<QWidget&>(d), "cmdEliminar")->isVisible());
        escribir(d, "TextNombre", "maria paz gomez");
        escribir(d, "TextDocumento", "52-1");
        pulsar(d, "cmdGrabar");
    };
    pulsar(lista, "BntNuevoCliente");
    EXPECT_EQ(dialogosAbiertos, 1);
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro de informacion correcta"});
    ASSERT_EQ(lista.grid()->rows(), filas + 1);
    const DatosTercero t = dao.getTerceroNombre("MARIA PAZ GOMEZ");
    EXPECT_TRUE(t.cliente);
    EXPECT_FALSE(t.proveedor || t.empleado || t.socio || t.otro);
    EXPECT_EQ(t.Cupo, 0.0);

    // One touch on any column of the row opens the dialog on the row's party; every column shown
    // is a finger wide.
    const int fila = columna(*lista.grid(), "NOMBRE").indexOf("MARIA PAZ GOMEZ") + 1;
    // The index found above counts names from 0 while grid rows start after the heading, hence its
    // + 1. The result is how many cells were touched, so a grid with hardly any visible columns
    // fails here.
    EXPECT_GE(tocarCadaCelda<dlgRegistroCliente>(lista, *lista.grid(), fila, t.idTercero), 3)
        << "the row numbers, the name and the document at least";
}

TEST_P(RegistroClientes, DeletionAsksAndKeepsWhatTheStoreRefuses)
{
    const int id = tercero("JUAN DE DIOS", "91");
    auto d = dialogo(id);

    // The answer is queued before the press, since the question is asked during it; false is a no,
    // which must leave both party and dialog as they were.
    mensajes.respuestas = {false};
    pulsar(*d, "cmdEliminar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Desea Eliminar el tercero"});
    EXPECT_EQ(dao.getTercero(id).idTercero, id);
    EXPECT_TRUE(d->isVisible());

    // One pending account is enough for the store to refuse, even after a yes. The dialog stays
    // open, so the same one can delete once the account is gone.
    conn().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Estado) VALUES (?, 'X', 10, 'Pendiente')",
                   {id});
    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    pulsar(*d, "cmdEliminar");
    EXPECT_EQ(mensajes.textos(), (QStringList{"Desea Eliminar el tercero",
                                              "El tercero tiene cuentas pendientes y no se puede eliminar"}));
    EXPECT_EQ(dao.getTercero(id).idTercero, id);
    EXPECT_TRUE(d->isVisible());

    conn().comando("DELETE FROM CXPG");
    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    pulsar(*d, "cmdEliminar");
    EXPECT_EQ(mensajes.mensajes.last().texto, "Registro Eliminado");
    EXPECT_EQ(mensajes.mensajes.last().tipo, "exito");
    // A search that finds nothing gives a record with id 0, which is how the deletion is
    // confirmed.
    EXPECT_EQ(dao.getTercero(id).idTercero, 0);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_P(RegistroClientes, SavingAPartyDeletedElsewhereFailsAndKeepsTheDialogOpen)
{
    const int id = tercero("ROSA MARIA LEON", "93");
    auto d = dialogo(id);
    // The party disappears after the dialog has loaded it, so the save is a change to a row that
    // no longer exists. It must fail and not quietly insert the party again.
    conn().comando("DELETE FROM TERCEROS WHERE idTercero = ?", {id});
    pulsar(*d, "cmdGrabar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Modificacion de informacion fallida"});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TERCEROS WHERE nombre = 'ROSA MARIA LEON'").toInt(), 0);

    // Opened again, the party is gone: the boxes are empty and a save registers a new one.
    auto otra = dialogo(id);
    EXPECT_EQ(texto(*otra, "TextNombre"), "");
    EXPECT_FALSE(hijo<BtnGeneral>(*otra, "cmdEliminar")->isVisible());
}

INSTANCIAR_POR_MOTOR(RegistroClientes);

} // namespace
