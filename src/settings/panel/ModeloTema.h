#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <span>

class DAO_XX0100;
class LecturaConfiguracion;

// How a control of the configuration panel shows its stored text and what it stores back.
enum class Codificacion {
    UnoCero,  // ticked only for exactly "1"; stores "1" or "0"
    Aplica,   // ticked only for exactly "Aplica"; stores "Aplica" or "No Aplica"
    NoCero,   // ticked unless exactly "0" (a missing key ticks it); stores "1" or "0"
    Texto,    // the stored text, or the default when empty; stores the text as typed
};

// One plain key of the panel: the control that shows it, its key, its encoding and, for a text,
// what the control shows while the key is missing or empty.
struct ClavePanel {
    const char* control;
    const char* clave;
    Codificacion codificacion;
    const char* defecto = "";
};

// The widget-free state of one topic of the configuration panel: the check boxes and text boxes by
// control name, which of them are enabled, and the click rules between them. The screen shows this
// state and forwards the user's clicks and typing; the load sets boxes through the same click path,
// so a rule also runs when the stored values change what a box shows.
class ModeloTema
{
public:
    virtual ~ModeloTema() = default;

    // Fills every control from the settings table read once; writes nothing.
    virtual void cargar(const LecturaConfiguracion& lectura) = 0;
    // Writes every control back to its key (inside the caller's transaction).
    virtual void guardar(DAO_XX0100& dao) = 0;
    // What Apply must refuse before anything is written: a message for the user, empty when the
    // topic's values can be stored.
    virtual QString validar() const { return {}; }
    // What Apply would store from this topic, as texts in a fixed order: two states that differ
    // tell that the user changed something since the panel was loaded or applied.
    virtual QStringList estado() const;

    bool casilla(const QString& control) const { return m_casillas.value(control); }
    // Ticks or unticks a box; when its state changes, the topic's click rule runs as for a click.
    void marcar(const QString& control, bool marcada);
    QString texto(const QString& control) const { return m_textos.value(control); }
    void escribir(const QString& control, const QString& texto) { m_textos.insert(control, texto); }
    bool habilitado(const QString& control) const { return !m_deshabilitados.contains(control); }

    // The controls this topic owns, so that a screen can bind them by object name.
    QStringList controlesCasilla() const { return m_casillas.keys(); }
    QStringList controlesTexto() const { return m_textos.keys(); }

protected:
    // Declares the controls of the keys, boxes clear and texts empty, before anything is loaded.
    void declarar(std::span<const ClavePanel> claves);
    void declararCasilla(const QString& control) { m_casillas.insert(control, false); }
    void declararTexto(const QString& control) { m_textos.insert(control, QString()); }
    void habilitar(const QString& control, bool habilitado);

    // Plain keys, in the order of the table.
    void cargarClaves(const LecturaConfiguracion& lectura, std::span<const ClavePanel> claves);
    void guardarClaves(DAO_XX0100& dao, std::span<const ClavePanel> claves) const;
    static QString comoUnoCero(bool marcada);
    static QString comoAplica(bool marcada);
    // A number as a setting keeps it, the one form every station and every earlier database reads
    // alike: no grouping, "," for decimals, only its own decimals ("11,5", never "11.5" or
    // "11.500"). A text that is no number gives `siNoEs`.
    static QString numeroComoTexto(const QString& texto, const QString& siNoEs);

    // The rule of a box whose state just changed.
    virtual void alMarcar(const QString& control, bool marcada)
    {
        Q_UNUSED(control);
        Q_UNUSED(marcada);
    }

private:
    QHash<QString, bool> m_casillas;
    QHash<QString, QString> m_textos;
    QSet<QString> m_deshabilitados;
};
