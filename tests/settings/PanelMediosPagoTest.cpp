/*
 * Checks the payment methods panel, first its static rules on plain values and then a full round
 * through the table. Each row of the panel carries a payment method and a state text, and
 * aplicar() turns that state into the visible column. Rows are told apart by the code in VR,
 * because several may share the same NOMBRE. The method with code "0" is permanent, and its name
 * and state cannot be changed.
 */
#include "settings/PruebaPanel.h"
#include "support/MessageRecorder.h"

#include <QImage>
#include <algorithm>

namespace
{

TEST(ReglasMediosPago, UsersStatesNamesAndDiscounts)
{
    // Every name is followed by a comma and a space, the last one too, and the text lists the
    // names in reverse of the chosen order.
    const std::pair<QStringList, const char*> usuarios[] = {
        {{"CLIENTE", "CAJERO"}, "CAJERO, CLIENTE, "}, {{"MESERO"}, "MESERO, "}, {{}, ""}};
    for (const auto& [elegidos, texto] : usuarios) {
        EXPECT_EQ(TemaMediosPago::textoUsuarios(elegidos), texto);
        QStringList vuelta = TemaMediosPago::usuariosDe(texto);
        // usuariosDe keeps the order of the text, so it is turned round before being compared with
        // the original choice.
        std::reverse(vuelta.begin(), vuelta.end());
        EXPECT_EQ(vuelta, elegidos) << texto;
    }

    // "Permanente" steps to "Activo" like "Inactivo" does; this rule alone does not protect the
    // permanent row.
    const std::pair<const char*, const char*> estados[] = {
        {"Activo", "Inactivo"}, {"Inactivo", "Activo"}, {"Permanente", "Activo"}};
    for (const auto& [antes, despues] : estados)
        EXPECT_EQ(TemaMediosPago::siguienteEstado(antes), despues) << antes;

    MedioPago m;
    // Code "0" is permanent whether visible or not; for other codes the visible flag decides.
    const std::tuple<const char*, bool, const char*> iniciales[] = {
        {"0", true, "Permanente"}, {"0", false, "Permanente"}, {"3", true, "Activo"}, {"3", false, "Inactivo"}};
    for (const auto& [codigo, visible, estado] : iniciales) {
        m.Vr = codigo;
        m.Visible = visible;
        EXPECT_EQ(TemaMediosPago::estadoInicial(m), estado) << codigo;
    }

    EXPECT_TRUE(TemaMediosPago::nombreEditable("Ninguno"));
    EXPECT_FALSE(TemaMediosPago::nombreEditable("Efectivo"));
    // The match is exact, so lower-case "ninguno" counts as a real name and stays locked.
    EXPECT_FALSE(TemaMediosPago::nombreEditable("ninguno"));

    // A discount must be below 100. No value means refused, which differs from an accepted 0.
    const std::pair<const char*, std::optional<double>> descuentos[] = {
        {"99,5", 99.5}, {"0", 0.0}, {"100", std::nullopt}, {"150", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}};
    for (const auto& [texto, valor] : descuentos)
        EXPECT_EQ(TemaMediosPago::descuentoAceptado(texto), valor) << texto;
}

class PanelMediosPago : public PruebaPanel
{
protected:
    void medio(const QString& nombre, const QString& descripcion, const QString& codigo, bool visible)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, visible) VALUES (?, ?, ?, 0, ?)",
                       {nombre, descripcion, codigo, visible});
    }
    // Looks a row up by its code and hides the inherited fila that inserts one. The 'Medios%'
    // filter leaves out other settings that have the same VR.
    QString fila(const QString& codigo)
    {
        Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION, Vr2, visible, Usuario FROM XX0100 WHERE VR = ? "
                                    "AND NOMBRE LIKE 'Medios%'",
                                    {codigo});
        return rs.texto("NOMBRE") + "|" + rs.texto("DESCRIPCION") + "|" + QString::number(rs.numero("Vr2")) + "|" +
               rs.texto("visible") + "|" + rs.texto("Usuario");
    }
};

TEST_P(PanelMediosPago, RowsAfterTheFirstAreWrittenBackToTheirOwnRows)
{
    // The first and third rows share their NOMBRE, so writing back by name alone would mix them
    // up.
    medio("Medios de Pago Efectivo", "Efectivo", "0", true);
    medio("Medios de Pago Tarjeta", "Ninguno", "1", false);
    medio("Medios de Pago Efectivo", "Bonos", "2", true);
    ModeloConfiguracion& m = cargado();
    TemaMediosPago& t = m.mediosPago();
    EXPECT_EQ(t.accesos().value(0), "CLIENTE");
    ASSERT_EQ(t.filas().size(), 3);
    EXPECT_EQ(t.filas()[0].estado, "Permanente");
    EXPECT_EQ(t.filas()[1].estado, "Inactivo");

    // Both edits to the permanent row must be ignored: it is later found with its old name and
    // still visible.
    t.filas()[0].medio.Descripcion = "Cambiado";
    t.filas()[0].estado = "Inactivo";
    t.filas()[1].medio.Descripcion = "Nequi";
    t.filas()[1].medio.Vr2 = 5;
    // The step goes from "Inactivo" to "Activo", so this row must end with visible 1.
    t.filas()[1].estado = TemaMediosPago::siguienteEstado(t.filas()[1].estado);
    QImage imagen(10, 8, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    t.filas()[1].medio.Imagen = imagen;
    t.filas()[2].medio.Usuario = TemaMediosPago::textoUsuarios({"CLIENTE", "CAJERO"});
    t.filas()[2].estado = "Inactivo";
    m.aplicar();

    EXPECT_EQ(fila("0"), "Medios de Pago Efectivo|Efectivo|0|1|");
    EXPECT_EQ(fila("1"), "Medios de Pago Tarjeta|Nequi|5|1|");
    EXPECT_EQ(fila("2"), "Medios de Pago Efectivo|Bonos|0|0|CAJERO, CLIENTE, ");
    // Taken as a copy from a fresh load, so the picture has really been through the table.
    const TemaMediosPago::Fila leida = cargado().mediosPago().filas()[1];
    // Without a picture there is no pixel to compare, so the test stops here if none came back.
    ASSERT_FALSE(leida.medio.Imagen.isNull());
    EXPECT_EQ(leida.medio.Imagen.pixelColor(2, 2), QColor(Qt::blue));
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelMediosPago);
