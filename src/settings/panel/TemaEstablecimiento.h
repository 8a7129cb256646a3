#pragma once

#include "settings/panel/ModeloTema.h"

#include <QDate>

#include <optional>

// The establishment's identity and legal representative, the invoice resolution, range and prefix,
// the tax regime, tips and service percentage, and the billing switches of the configuration
// panel. A change of regime rewrites the tax index of every product when the panel is applied.
class TemaEstablecimiento : public ModeloTema
{
public:
    TemaEstablecimiento();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;
    // The service percentage is a whole percent from 0 to 100: a tip is never larger than the bill.
    QString validar() const override;

    QDate fechaResolucion() const { return m_fechaResolucion; }
    void setFechaResolucion(const QDate& fecha) { m_fechaResolucion = fecha; }
    // The regime as shown right after the load; a save with another text changes every product.
    const QString& regimenCargado() const { return m_regimenCargado; }

    // The resolution date as the picker shows a stored text: dd/MM/yyyy (ISO also read); a text
    // under 9 characters, or one that is no date, gives today, where the picker opens.
    static QDate leerFecha(const QString& texto);
    static QString escribirFecha(const QDate& fecha);
    static QDate fechaPorDefecto();

protected:
    void alMarcar(const QString& control, bool marcada) override;

private:
    void reiniciar();
    static std::optional<QDate> fechaLegible(const QString& texto);

    QDate m_fechaResolucion;
    // A stored text the picker cannot show (none at all on a new database) is kept as it was unless
    // the user picks a date: the picker's opening on today stores no date nobody chose. A missing
    // date beside a resolution number takes the date shown.
    std::optional<QString> m_fechaIlegible;
    QString m_regimenCargado;
};
