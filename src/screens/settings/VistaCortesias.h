#pragma once

#include <QObject>

class FlexGrid;
class QLineEdit;
class QWidget;
class TemaCortesias;

// The courtesy grid: a click on a concept lays the editor over it, Enter writes the text back.
class VistaCortesias : public QObject
{
    Q_OBJECT
public:
    // The grid `msgCortesias` and the editor `txtConceptoCortesia` are children of `pagina`.
    VistaCortesias(QWidget* pagina, TemaCortesias& tema);

    void mostrar();
    void editar();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    TemaCortesias& m_tema;
    FlexGrid* m_rejilla;
    QLineEdit* m_editor;
};
