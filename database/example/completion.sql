/* Runs once the subjects have their index names, control codes and fiscal codes. */

/* Two are left for the clerk to compute. */
UPDATE TAna_Anagrafiche SET sAnaCodFiscale = NULL WHERE iAnaId IN (1000029, 1000030);

COMMIT;

DROP PROCEDURE Example_Assessed;
DROP PROCEDURE Example_Session;
DROP PROCEDURE Example_Enrol;
DROP PROCEDURE Example_Class;
DROP PROCEDURE Example_Plan;
DROP PROCEDURE Example_SchoolSubject;
DROP PROCEDURE Example_Staff;
DROP PROCEDURE Example_Lives;
DROP PROCEDURE Example_Parent;
DROP PROCEDURE Example_Subject;
DROP PROCEDURE Example_Category;
DROP FUNCTION Example_Pick;
DROP FUNCTION Example_Place;
DROP FUNCTION Example_Date;
DROP FUNCTION Example_Year;
