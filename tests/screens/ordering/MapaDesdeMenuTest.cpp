/*
 * Drives the table-map designer through the login and menu, then checks the result in the database
 * and on a separate map widget. The steps build on each other: the grid fills the first zone, the
 * second zone becomes current when added, and only saving writes what the later queries and the
 * map read. The test is parameterised, and pictures are taken for one parameter only.
 */
#include "ordering/DAO_Mesas.h"
#include "ordering/DAO_Zonas.h"
#include "screens/ordering/DialogConfigMesas.h"
#include "screens/ordering/MapaMesas.h"
#include "support/RatonSintetico.h"
#include "support/SelectorArchivoFalso.h"
#include "users/PruebaInicio.h"

#include <QDir>
#include <QPushButton>

// The designer as the administrator reaches it: "Configuracion" → "Mapa de Mesas"; two zones drawn,
// one with a grid of tables, saved, and the saved map drawn as the order-taking screen draws it.
// With BRIVANTA_CAPTURAS naming a folder, pictures of both are written there.
namespace
{

using MapaDesdeMenu = PruebaInicio;

TEST_P(MapaDesdeMenu, TheAdministratorDrawsTwoZonesAndSavesThem)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // Limited to sqlite, so runs with another parameter do not write the same file names.
    const bool capturas = !carpeta.isEmpty() && GetParam() == "sqlite";
    if (capturas)
        QDir().mkpath(carpeta);
    auto guardar = [&](QWidget* w, const char* nombre) {
        if (!capturas)
            return;
        // Lets pending layout and paint events run before the widget is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    };
    SelectorArchivoFalso archivos;
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    pulsar("frmBotones", "Configuracion");
    pulsar("frmSubMenu", "Mapa de Mesas");
    auto* d = qobject_cast<DialogConfigMesas*>(inicio().pantallaAbierta("DialogConfigMesas"));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_TRUE(d->isVisible());
    auto clic = [d](const char* nombre) { d->findChild<QPushButton*>(nombre)->click(); };
    auto escribir = [d](const char* caja, const QString& texto) {
        QLineEdit* c = d->findChild<QLineEdit*>(caja);
        c->setFocus();
        // QLineEdit::insert replaces the selection, so selecting all first keeps the old text from
        // staying beside the new.
        c->selectAll();
        c->insert(texto);
    };

    escribir("TextNombrePiso", "Salón");
    escribir("TextFilas", "3");
    escribir("TextColumnas", "4");
    escribir("TextMesaInicial", "1");
    clic("BtnCuadricula");
    // The zone name comes from an input box, so its answer must be bound before the click; it is
    // unbound straight afterwards.
    dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QStringLiteral("Terraza"); });
    clic("cmdAgregarZona");
    dlgInputBox::vincularRespuesta({});
    EXPECT_EQ(d->findChild<QLineEdit*>("TextNombrePiso")->text(), "Terraza");
    clic("BtnAdMesa");
    clic("BtnAdMesa");
    // Terraza is current after being added, so go back to the first zone before pressing one of
    // its grid tables.
    d->botonZona(0)->click();
    RatonSintetico::presionar(d->botonMesa(6), {10, 10});
    RatonSintetico::soltar(d->botonMesa(6), {10, 10});
    EXPECT_TRUE(d->manija(MapaMesasModelo::Manija::Derecha)->isVisible());
    guardar(d, "mapa_disenador");
    clic("CommandGrabar");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "El mapa se ha guardado correctamente");

    QStringList zonas;
    for (const RegistroZona& z : DAO_Zonas().getZonas())
        zonas << z.nombre;
    EXPECT_EQ(zonas, QStringList({"Salón", "Terraza"}));
    // 3 rows x 4 columns in Salón plus the two tables added to Terraza: 12 + 2 = 14.
    EXPECT_EQ(DAO_Mesas().getMesas().size(), 14);

    MapaMesas mapa;
    mapa.resize(800, 600);
    mapa.show();
    mapa.cargar();
    int visibles = 0;
    for (QAbstractButton* b : mapa.controles().mesas)
        visibles += b->isVisible();
    // Only the first zone's 12 tables show after loading; Terraza's two stay hidden.
    EXPECT_EQ(visibles, 12);
    guardar(&mapa, "mapa_salon");
}

INSTANCIAR_POR_MOTOR(MapaDesdeMenu);

} // namespace
