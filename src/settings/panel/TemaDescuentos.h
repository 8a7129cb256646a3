#pragma once

#include "settings/panel/ModeloTema.h"

#include <QList>

// The permanent discount and the happy hour: its on/off switch, general hours, discount and
// description, one row per weekday (1 Sunday to 7 Saturday) and the categories it covers. Both
// row families are deleted and written again on every Apply.
class TemaDescuentos : public ModeloTema
{
public:
    struct Dia {
        QString desde = QStringLiteral("00");
        QString hasta = QStringLiteral("00");
        QString descuento = QStringLiteral("00");
    };
    struct Categoria {
        QString nombre;
        bool marcada = false;
    };
    static constexpr int kDias = 7;

    // The two percentages ("Porcentaje tope de Descuentos" and the happy hour's) take Colombian
    // decimals ("0,5" is half a percent); a text that is no percentage from 0 to 100 refuses Apply.
    QString validar() const override;
    // A weekday discount at or above this is refused.
    static constexpr int kTopeDescuentoDia = 90;

    TemaDescuentos();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;

    // ---- The switch: its caption names what a press does ----
    bool habilitada() const { return m_habilitada; }
    QString textoInterruptor() const;
    // Off when on. On when off, with the stored general values read again when any happy-hour row
    // is flagged; otherwise the boxes keep what they show, so that a first happy hour can be set.
    void pulsarInterruptor();
    // The switch hides while an hour box is in use or after the discount changes, and shows again
    // when the description changes; what Apply stores is the caption either way.
    bool interruptorVisible() const { return m_interruptorVisible; }
    void setInterruptorVisible(bool visible) { m_interruptorVisible = visible; }
    // The general discount and the description as typed, with the switch's visibility rule.
    void escribirDescuentoGeneral(const QString& texto);
    void escribirDetalle(const QString& texto);
    QString contadorDetalle() const; // "Caracteres " and the length of the trimmed description

    // Hour and discount boxes take digits only.
    static bool teclaHoraValida(QChar c);
    static QString mensajeSoloNumeros() { return QStringLiteral("Por favor ingrese solamente numeros "); }
    // Both hour boxes hold whole numbers and the end is before the start (an empty box skips it).
    bool rangoInvertido() const;
    static QString mensajeRangoInvertido();

    // ---- Weekday grid, rows 1 (Sunday) to 7 ----
    const Dia& dia(int n) const { return m_dias.at(n - 1); }
    // Column 1 the start hour, 2 the end hour.
    void setHoraDia(int n, int columna, const QString& hora);
    // A discount of 90 or more is refused with a message and the cell shows "00".
    bool fijarDescuentoDia(int n, const QString& texto);

    // ---- Category grid ----
    const QList<Categoria>& categorias() const { return m_categorias; }
    void alternarCategoria(int indice);

private:
    void reiniciar();
    void leerGenerales(const QString& rango, const QString& descuento, const QString& detalle);

    bool m_habilitada = false;
    bool m_interruptorVisible = true;
    QList<Dia> m_dias;
    QList<Categoria> m_categorias;
};
