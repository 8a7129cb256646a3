-- Version 21: the cashier pays expenses from the drawer ("Modificar Compras y Gastos" opens
-- "Compras y Gastos") and the waiter starts deliveries ("Registrar Domicilios"), as a new database's
-- profiles now start. Only a profile that still holds exactly the grants a new database gave it
-- before gets the new one: a profile its owner changed keeps the grants chosen for it. Harmless
-- when run again.
INSERT INTO "Acceso-Funcion" (ACCESO, IDFUNCION)
SELECT 'CAJERO', 14 FROM FUNCIONES WHERE ID = 14
  AND (SELECT COUNT(*) FROM "Acceso-Funcion" WHERE UPPER(ACCESO) = 'CAJERO') = 9
  AND (SELECT COUNT(DISTINCT IDFUNCION) FROM "Acceso-Funcion"
       WHERE UPPER(ACCESO) = 'CAJERO' AND IDFUNCION IN (2, 3, 4, 6, 7, 12, 22, 25, 26)) = 9;
INSERT INTO "Acceso-Funcion" (ACCESO, IDFUNCION)
SELECT 'MESERO', 22 FROM FUNCIONES WHERE ID = 22
  AND (SELECT COUNT(*) FROM "Acceso-Funcion" WHERE UPPER(ACCESO) = 'MESERO') = 1
  AND (SELECT COUNT(*) FROM "Acceso-Funcion" WHERE UPPER(ACCESO) = 'MESERO' AND IDFUNCION = 12) = 1;
