#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// A party of the account at the foot of the sales screen's account column: a title, the party's
// lines (name first) and the button that assigns one, hidden while a party is shown.
class PanelTercero : public QWidget
{
    Q_OBJECT
public:
    PanelTercero(const QString& titulo, const QString& boton, QWidget* padre = nullptr);
    // The lines of the party; none shows the button again.
    void mostrar(const QStringList& lineas);
    QStringList lineas() const;
    QPushButton* boton() const { return m_boton; }

signals:
    void asignar();

private:
    QList<QLabel*> m_lineas;
    QPushButton* m_boton;
};
