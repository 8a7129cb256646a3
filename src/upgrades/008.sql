-- Version 8: the counter row "Bonos Devolucion" numbers return vouchers, one atomic step per
-- voucher, so two stations never give the same number. It starts at the highest voucher the
-- corrections log already holds. Harmless when run again.
INSERT INTO CONTADORES_INVENTARIO (Nombre, Ultimo)
SELECT 'Bonos Devolucion', 0 WHERE NOT EXISTS (SELECT 1 FROM CONTADORES_INVENTARIO WHERE Nombre = 'Bonos Devolucion');

UPDATE CONTADORES_INVENTARIO
SET Ultimo = (SELECT CAST(MAX(T.N) AS BIGINT) FROM (
                  SELECT Ultimo AS N FROM CONTADORES_INVENTARIO WHERE Nombre = 'Bonos Devolucion'
                  UNION ALL SELECT COALESCE(MAX(VAL(idMesa)), 0) FROM Correcciones
                  WHERE Estado = 'Devoluciones' AND Concepto = 'Bono Devolucion') T)
WHERE Nombre = 'Bonos Devolucion';
