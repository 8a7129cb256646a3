#pragma once

#include "settings/panel/ModeloTema.h"

// What the printed bill and invoice show: the establishment items of the header and foot (their
// printed-item flags), customer and employee data, the paper size, the two document names, the
// free header and footer texts, the tip legend, the seller's title and the layout of the product
// lines (simple or compound, chosen on two sample grids).
class TemaEstructuraFactura : public ModeloTema
{
public:
    TemaEstructuraFactura();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;

    // The layout of the product lines: simple (quantity, product, value) or compound.
    bool presentacionCompuesta() const { return m_compuesta; }
    void elegirPresentacion(bool compuesta) { m_compuesta = compuesta; }

    // The stored paper size of the chosen option: "carta", "media carta" or "rollo".
    QString tamanoPapel() const;

    // The four free texts, shown and kept whole with their line breaks.
    static QStringList controlesLargos();

protected:
    void alMarcar(const QString& control, bool marcada) override;

private:
    void reiniciar();

    bool m_compuesta = false;
    // The regime stored when the panel loaded: a change on Apply retitles the documents.
    QString m_regimenCargado;
};
