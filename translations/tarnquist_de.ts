<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BalanceChart</name>
    <message>
        <source>Cumulative interest</source>
        <translation>Zinsen kumuliert</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Balance without extras</source>
        <translation>Restschuld ohne Sondertilgungen</translation>
    </message>
</context>
<context>
    <name>BalanceChartView</name>
    <message>
        <source>Balance Chart</source>
        <translation>Diagramm der Restschuld</translation>
    </message>
    <message>
        <source>The balance falls from %1 to 0.00 over %2 months while the interest paid rises to %3.</source>
        <translation>Die Restschuld sinkt in %2 Monaten von %1 auf 0,00, während die gezahlten Zinsen auf %3 steigen.</translation>
    </message>
</context>
<context>
    <name>ChartAxes</name>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Without options, opens the Tarnquist loan calculator window.</source>
        <translation>Ohne Optionen öffnet sich das Fenster des Darlehensrechners Tarnquist.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Homepage: %1</translation>
    </message>
    <message>
        <source>An offer: loan amount, annual rate in percent, term in months, points in percent of the loan and fees paid at closing (default 0), fees added to the loan (default 0) and a name (default A, B, C, D). Give it two to four times.</source>
        <translation>Ein Angebot: Darlehensbetrag, Jahreszinssatz in Prozent, Laufzeit in Monaten, Disagio in Prozent des Darlehens und bei Abschluss gezahlte Gebühren (Vorgabe 0), dem Darlehen zugeschlagene Gebühren (Vorgabe 0) und ein Name (Vorgabe A, B, C, D). Zwei- bis viermal anzugeben.</translation>
    </message>
    <message>
        <source>Months the loan is kept before it is repaid or refinanced (default the longest term).</source>
        <translation>Monate, die das Darlehen läuft, bevor es abgelöst oder umgeschuldet wird (Vorgabe: die längste Laufzeit).</translation>
    </message>
    <message>
        <source>Prints the CSV file that the Compare Offers window&apos;s Export CSV writes.</source>
        <translation>Gibt die CSV-Datei aus, die „CSV exportieren“ im Fenster „Angebote vergleichen“ schreibt.</translation>
    </message>
    <message>
        <source>Prints the repayment schedule of a loan without opening a window: a line of column names and one line per month, tab-separated as the schedule window shows them, a blank line, then the totals, the payoff and what the extra payments save.</source>
        <translation>Gibt den Tilgungsplan eines Darlehens aus, ohne ein Fenster zu öffnen: eine Zeile mit den Spaltennamen und eine Zeile je Monat, durch Tabulatoren getrennt, wie das Fenster des Tilgungsplans sie zeigt, eine Leerzeile, dann die Summen, das Tilgungsende und was die Sondertilgungen sparen.</translation>
    </message>
    <message>
        <source>Loan amount.</source>
        <translation>Darlehensbetrag.</translation>
    </message>
    <message>
        <source>Annual interest rate in percent.</source>
        <translation>Jahreszinssatz in Prozent.</translation>
    </message>
    <message>
        <source>Term in months, 1 to %1.</source>
        <translation>Laufzeit in Monaten, 1 bis %1.</translation>
    </message>
    <message>
        <source>Monthly payment (default: the payment the window calculates for the loan, rate and term).</source>
        <translation>Monatliche Rate (Vorgabe: die Rate, die das Fenster für Darlehen, Zinssatz und Laufzeit berechnet).</translation>
    </message>
    <message>
        <source>Date of the first payment, YYYY-MM-DD; later payments fall on the same day of each month (the last day of a shorter month). Adds the Date column.</source>
        <translation>Datum der ersten Rate, JJJJ-MM-TT; die weiteren Raten fallen auf denselben Tag jedes Monats (den letzten Tag eines kürzeren Monats). Fügt die Spalte Date hinzu.</translation>
    </message>
    <message>
        <source>Extra paid to the balance each month.</source>
        <translation>Monatliche Sondertilgung.</translation>
    </message>
    <message>
        <source>The month the extra each month starts from, 1 to the last month of the term (default 1).</source>
        <translation>Der Monat, ab dem die monatliche Sondertilgung gezahlt wird, von 1 bis zum letzten Monat der Laufzeit (Vorgabe 1).</translation>
    </message>
    <message>
        <source>A one-off extra payment with the payment of MONTH; may be given more than once.</source>
        <translation>Eine einmalige Sondertilgung mit der Rate von MONTH; kann mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>After a one-off payment, keeps the term and lowers the payment (default: keeps the payment and finishes sooner).</source>
        <translation>Behält nach einer einmaligen Sondertilgung die Laufzeit bei und senkt die Rate (Vorgabe: behält die Rate bei und endet früher).</translation>
    </message>
    <message>
        <source>Prints the CSV file that the schedule window&apos;s Export CSV writes.</source>
        <translation>Gibt die CSV-Datei aus, die „CSV exportieren“ im Fenster des Tilgungsplans schreibt.</translation>
    </message>
    <message>
        <source>Prints the window&apos;s spread grid without opening the window: its 12 rows tab-separated as the grid shows them, a blank line, then the calculated value and the two totals.</source>
        <translation>Gibt das Raster des Fensters aus, ohne das Fenster zu öffnen: seine 12 Zeilen, durch Tabulatoren getrennt, wie das Raster sie zeigt, eine Leerzeile, dann den berechneten Wert und die beiden Summen.</translation>
    </message>
    <message>
        <source>What the grid calculates: payment, loan, rate or term (default payment).</source>
        <translation>Was das Raster berechnet: payment (Rate), loan (Darlehen), rate (Zinssatz) oder term (Laufzeit); Vorgabe payment.</translation>
    </message>
    <message>
        <source>Loan amount (default %1).</source>
        <translation>Darlehensbetrag (Vorgabe %1).</translation>
    </message>
    <message>
        <source>Annual interest rate in percent (default %1).</source>
        <translation>Jahreszinssatz in Prozent (Vorgabe %1).</translation>
    </message>
    <message>
        <source>Term in months, 1 to 999 (default %1).</source>
        <translation>Laufzeit in Monaten, 1 bis 999 (Vorgabe %1).</translation>
    </message>
    <message>
        <source>Monthly payment (default %1).</source>
        <translation>Monatliche Rate (Vorgabe %1).</translation>
    </message>
    <message>
        <source>Loan amount step: %1 (default 1000).</source>
        <translation>Schrittweite des Darlehens: %1 (Vorgabe 1000).</translation>
    </message>
    <message>
        <source>Rate step in percentage points: %1, or as decimals (default 1/2).</source>
        <translation>Schrittweite des Zinssatzes in Prozentpunkten: %1 oder als Dezimalzahl (Vorgabe 1/2).</translation>
    </message>
    <message>
        <source>Payment step: %1 (default 75).</source>
        <translation>Schrittweite der Rate: %1 (Vorgabe 75).</translation>
    </message>
    <message>
        <source>Prints the CSV file that File &gt; Export Spread writes.</source>
        <translation>Gibt die CSV-Datei aus, die Datei &gt; Raster exportieren schreibt.</translation>
    </message>
    <message>
        <source>Compares two to four loan offers as File &gt; Compare Offers does, without opening a window: a line of column names, then a line per offer, tab-separated, then a line that says which offer is cheapest when.</source>
        <translation>Vergleicht zwei bis vier Darlehensangebote wie Datei &gt; Angebote vergleichen, ohne ein Fenster zu öffnen: eine Zeile mit den Spaltennamen, dann eine Zeile je Angebot, durch Tabulatoren getrennt, dann eine Zeile, die sagt, welches Angebot wann am günstigsten ist.</translation>
    </message>
    <message>
        <source>Numbers are written with a full stop as the decimal mark. Options that the mode
does not use are ignored.

Exit status: 0 when the output is written, 3 when the inputs give no valid
result, 64 for a bad option, 65 when the loan of --schedule is never repaid
or the file of --file is no loan file, 66 when that file does not exist or
cannot be read, 74 when the output cannot be written.

Without a command, the options of Qt&apos;s application (-platform, -style,
-geometry, -display, -reverse and the like) go to the window; any other
argument is refused with status 64.

</source>
        <extracomment>Lines of at most 79 characters, as a terminal shows them.</extracomment>
        <translation>Zahlen werden mit einem Punkt als Dezimalzeichen geschrieben. Optionen, die der
Modus nicht verwendet, werden ignoriert.

Rückgabewert: 0, wenn die Ausgabe geschrieben ist, 3, wenn die Eingaben kein
gültiges Ergebnis ergeben, 64 bei einer falschen Option, 65, wenn das Darlehen
von --schedule nie getilgt wird oder die Datei von --file keine Darlehensdatei
ist, 66, wenn diese Datei nicht existiert oder nicht gelesen werden kann, 74,
wenn die Ausgabe nicht geschrieben werden kann.

Ohne Befehl gehen die Optionen der Qt-Anwendung (-platform, -style, -geometry,
-display, -reverse und ähnliche) an das Fenster; jedes andere Argument wird mit
Rückgabewert 64 abgelehnt.

</translation>
    </message>
    <message>
        <source>A loan file saved by Tarnquist: its offers and horizon are compared; --offer given with it replaces all its offers, --horizon its horizon.</source>
        <translation>Eine von Tarnquist gespeicherte Darlehensdatei: Ihre Angebote und ihr Zeitraum werden verglichen; --offer ersetzt alle ihre Angebote, --horizon ihren Zeitraum.</translation>
    </message>
    <message>
        <source>A loan file saved by Tarnquist: the schedule&apos;s loan and plan come from it, and the options given with it change them (--lump replaces its one-off payments).</source>
        <translation>Eine von Tarnquist gespeicherte Darlehensdatei: Darlehen und Plan des Tilgungsplans kommen aus ihr, die übrigen angegebenen Optionen ändern sie (--lump ersetzt ihre Sondertilgungen).</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The loan amount is not above 0.00.</source>
        <translation>Der Darlehensbetrag ist nicht größer als 0,00.</translation>
    </message>
    <message>
        <source>The loan amount is too large: it must be below 10,000,000,000,000.</source>
        <translation>Der Darlehensbetrag ist zu groß: Er muss unter 10.000.000.000.000 liegen.</translation>
    </message>
    <message>
        <source>The rate must be from 0% to 100%.</source>
        <translation>Der Zinssatz muss zwischen 0 % und 100 % liegen.</translation>
    </message>
    <message>
        <source>The term must be from 1 to 999 months.</source>
        <translation>Die Laufzeit muss zwischen 1 und 999 Monaten liegen.</translation>
    </message>
    <message>
        <source>The points must be from 0% to less than 100%.</source>
        <translation>Das Disagio muss mindestens 0 % und weniger als 100 % betragen.</translation>
    </message>
    <message>
        <source>The fees paid at closing are negative.</source>
        <translation>Die bei Abschluss gezahlten Gebühren sind negativ.</translation>
    </message>
    <message>
        <source>The fees paid at closing are too large.</source>
        <translation>Die bei Abschluss gezahlten Gebühren sind zu hoch.</translation>
    </message>
    <message>
        <source>The fees added to the loan are negative.</source>
        <translation>Die mitfinanzierten Gebühren sind negativ.</translation>
    </message>
    <message>
        <source>The loan with the fees added to it is too large.</source>
        <translation>Das Darlehen mit den mitfinanzierten Gebühren ist zu groß.</translation>
    </message>
    <message>
        <source>The loan is too small for a payment of at least 0.01 over this term.</source>
        <translation>Das Darlehen ist zu klein für eine Rate von mindestens 0,01 über diese Laufzeit.</translation>
    </message>
    <message>
        <source>At this rate over this term the payment does not exceed the first month&apos;s interest: shorten the term or lower the rate.</source>
        <translation>Bei diesem Zinssatz und dieser Laufzeit übersteigt die Rate nicht die Zinsen des ersten Monats: Verkürzen Sie die Laufzeit oder senken Sie den Zinssatz.</translation>
    </message>
    <message>
        <source>The points and the fees paid at closing leave no amount financed: they must be less than the loan amount.</source>
        <translation>Disagio und Abschlussgebühren lassen keinen Auszahlungsbetrag übrig: Sie müssen kleiner als der Darlehensbetrag sein.</translation>
    </message>
    <message>
        <source>Compare two to four offers.</source>
        <translation>Vergleichen Sie zwei bis vier Angebote.</translation>
    </message>
    <message>
        <source>The horizon must be from 0 to 1200 months (100 years).</source>
        <translation>Der Betrachtungszeitraum muss zwischen 0 und 1200 Monaten (100 Jahren) liegen.</translation>
    </message>
    <message>
        <source>An extra payment is negative.</source>
        <translation>Eine Sondertilgung ist negativ.</translation>
    </message>
    <message>
        <source>An extra payment is too large for a repayment schedule.</source>
        <translation>Eine Sondertilgung ist für einen Tilgungsplan zu groß.</translation>
    </message>
    <message>
        <source>The first payment date is not a date from the year 1 to 9899.</source>
        <translation>Das Datum der ersten Rate liegt nicht zwischen dem Jahr 1 und 9899.</translation>
    </message>
    <message>
        <source>The extra each month starts before month 1.</source>
        <translation>Die monatliche Sondertilgung beginnt vor Monat 1.</translation>
    </message>
    <message>
        <source>The rate is negative. A repayment schedule needs a rate of 0% or more.</source>
        <translation>Der Zinssatz ist negativ. Ein Tilgungsplan braucht einen Zinssatz von 0 % oder mehr.</translation>
    </message>
    <message>
        <source>The rate is too large for a repayment schedule.</source>
        <translation>Der Zinssatz ist für einen Tilgungsplan zu hoch.</translation>
    </message>
    <message>
        <source>The amounts are too large for a repayment schedule.</source>
        <translation>Die Beträge sind für einen Tilgungsplan zu groß.</translation>
    </message>
    <message>
        <source>The loan amount is not above 0.00: there is nothing to repay.</source>
        <translation>Der Darlehensbetrag ist nicht größer als 0,00: Es gibt nichts zu tilgen.</translation>
    </message>
    <message>
        <source>The payment is not above the first month&apos;s interest, so the loan is never repaid.</source>
        <translation>Die Rate ist nicht größer als die Zinsen des ersten Monats, daher wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>The term is 0 months. A repayment schedule needs a term of at least one month.</source>
        <translation>Die Laufzeit beträgt 0 Monate. Ein Tilgungsplan braucht eine Laufzeit von mindestens einem Monat.</translation>
    </message>
    <message>
        <source>The loan takes more than 1200 months to repay. No schedule is shown for it.</source>
        <translation>Die Tilgung des Darlehens dauert mehr als 1200 Monate. Dafür wird kein Tilgungsplan angezeigt.</translation>
    </message>
    <message>
        <source>The extra each month starts in month %1, after the term of %2 months.</source>
        <translation>Die monatliche Sondertilgung beginnt in Monat %1, nach dem Ende der Laufzeit von %2 Monaten.</translation>
    </message>
    <message>
        <source>A one-off extra payment falls in month %1, outside the term of %2 months.</source>
        <translation>Eine einmalige Sondertilgung fällt in Monat %1, außerhalb der Laufzeit von %2 Monaten.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 was not exported:
%2</source>
        <translation>%1 wurde nicht exportiert:
%2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Connection aborted on request</source>
        <translation>Verbindung auf Wunsch abgebrochen</translation>
    </message>
</context>
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>LoanFile</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>%1 is not a date written YYYY-MM-DD from the year 1 to 9899</source>
        <translation>%1 ist kein Datum der Form JJJJ-MM-TT aus den Jahren 1 bis 9899</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 is not a JSON array</source>
        <translation>%1 ist kein JSON-Array</translation>
    </message>
    <message>
        <source>%1 has %2 entries, not %3 to %4</source>
        <translation>%1 hat %2 Einträge statt %3 bis %4</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>it is not a Tarnquist loan file</source>
        <translation>sie ist keine Darlehensdatei von Tarnquist</translation>
    </message>
    <message>
        <source>%1 is not a format number such as %2</source>
        <translation>%1 ist keine Formatnummer wie %2</translation>
    </message>
    <message>
        <source>it is written in format %1 by a newer Tarnquist; this version reads format %2.x</source>
        <translation>sie wurde von einer neueren Version von Tarnquist im Format %1 geschrieben; diese Version liest das Format %2.x</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
</context>
<context>
    <name>MathErrorText</name>
    <message>
        <source>Valid results cannot be calculated using
the variables you have entered.

Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
keine gültigen Ergebnisse berechnen.

Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
</context>
<context>
    <name>OfferChart</name>
    <message>
        <source>Cost above the cheapest offer of the same month</source>
        <translation>Mehrkosten gegenüber dem im selben Monat günstigsten Angebot</translation>
    </message>
</context>
<context>
    <name>OfferChartView</name>
    <message>
        <source>Cost Chart</source>
        <translation>Diagramm der Kosten</translation>
    </message>
    <message>
        <source>How much more each offer costs than the cheapest offer of the same month. %1</source>
        <translation>Wie viel mehr jedes Angebot kostet als das im selben Monat günstigste Angebot. %1</translation>
    </message>
    <message>
        <source>Cost chart|How much more each offer costs than the cheapest offer of the same month; point at a month for the costs themselves</source>
        <translation>Kostendiagramm|Wie viel mehr jedes Angebot kostet als das im selben Monat günstigste; zeigen Sie auf einen Monat, um die Kosten selbst zu sehen</translation>
    </message>
    <message>
        <source>Cost if repaid after month %1: %2</source>
        <translation>Kosten bei Ablösung nach Monat %1: %2</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>Compare Offers</source>
        <translation>Angebotsvergleich</translation>
    </message>
    <message>
        <source>Cost over a horizon of %1</source>
        <translation>Kosten über einen Betrachtungszeitraum von %1</translation>
    </message>
</context>
<context>
    <name>OfferTable</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Total Paid</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>At Closing</source>
        <translation>Bei Abschluss</translation>
    </message>
    <message>
        <source>Cost Over Horizon</source>
        <translation>Kosten im Zeitraum</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Break-even-Monat</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 from month %2</source>
        <translation>%1 ab Monat %2</translation>
    </message>
    <message>
        <source>%1 in month %2</source>
        <translation>%1 im Monat %2</translation>
    </message>
    <message>
        <source>%1 for months %2–%3</source>
        <translation>%1 in den Monaten %2–%3</translation>
    </message>
    <message>
        <source>Cheapest: %1</source>
        <translation>Am günstigsten: %1</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz p. a.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Disagio</translation>
    </message>
    <message>
        <source>Closing Fees</source>
        <translation>Abschlussgebühren</translation>
    </message>
    <message>
        <source>Financed Fees</source>
        <translation>Mitfinanzierte Gebühren</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>printing module</source>
        <translation>das Druckmodul</translation>
    </message>
    <message>
        <source>HTTP client module</source>
        <translation>das HTTP-Client-Modul</translation>
    </message>
    <message>
        <source>signature check</source>
        <translation>die Signaturprüfung</translation>
    </message>
    <message>
        <source>can&apos;t load the %1: %2</source>
        <translation>%1 lässt sich nicht laden: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The chart could not be printed on the printer %1.</source>
        <translation>Die Tabelle konnte nicht auf dem Drucker %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>The chart could not be written to the file
%1:
%2.</source>
        <translation>Die Tabelle konnte nicht in die Datei
%1
geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>QtUpdatePrompter</name>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Programm (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File (*.ZIP)</source>
        <translation>ZIP-Archiv (*.ZIP)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>SchedulePages</name>
    <message>
        <source>Repayment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
</context>
<context>
    <name>ScheduleTable</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative Interest</source>
        <translation>Zinsen kumuliert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3 months, paying %4 a month</source>
        <translation>Darlehen %1 zu %2 über %3 Monate, monatliche Rate %4</translation>
    </message>
    <message>
        <source>Total of %1 payments</source>
        <translation>Summe von %1 Raten</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The day, the month&apos;s name and the year of a date, as &quot;1 May 2044&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>in month %1</source>
        <translation>im Monat %1</translation>
    </message>
    <message>
        <source> (ends %1 later)</source>
        <translation> (endet %1 später)</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>%1, last payment %2</source>
        <translation>%1, letzte Rate %2</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Gesparte Monate</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Keep the payment, finish sooner</source>
        <translation>Rate beibehalten, früher fertig</translation>
    </message>
    <message>
        <source>Keep the term, lower the payment</source>
        <translation>Laufzeit beibehalten, Rate senken</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Monatliche Sondertilgung</translation>
    </message>
    <message>
        <source>%1 from month %2</source>
        <translation>%1 ab Monat %2</translation>
    </message>
    <message>
        <source>%1 in month %2</source>
        <translation>%1 im Monat %2</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>After a one-off payment</source>
        <translation>Nach einer einmaligen Sondertilgung</translation>
    </message>
    <message>
        <source>The grid&apos;s Total Amount Paid, %1, is the payment times the months as the calculation used them, neither rounded to whole cents or months. The schedule pays whole cents, and its last payment of %2 settles the balance to 0.00.</source>
        <translation>Der Gesamtbetrag des Rasters, %1, ist die Rate mal die Monate, wie die Berechnung sie verwendet hat, weder auf ganze Cent noch auf ganze Monate gerundet. Der Tilgungsplan zahlt ganze Cent, und seine letzte Rate von %2 bringt die Restschuld auf 0,00.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>no configuration folder is known</source>
        <translation>kein Konfigurationsordner bekannt</translation>
    </message>
    <message>
        <source>the last values were not saved: %1</source>
        <translation>die letzten Werte wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The last values could not be saved to %1.</source>
        <translation>Die letzten Werte konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1; the last values go to %2</source>
        <translation>%1; die letzten Werte werden in %2 gespeichert</translation>
    </message>
    <message>
        <source>%1 is no settings file</source>
        <translation>%1 ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The last values could not be saved beside the program:
%1.
From now on they are kept in %2.</source>
        <translation>Die letzten Werte konnten nicht neben dem Programm gespeichert werden:
%1.
Von nun an werden sie in %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>SpreadExport</name>
    <message>
        <source>&amp;Copy Spread</source>
        <translation>Raster &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Export Spread...</source>
        <translation>Raster &amp;exportieren ...</translation>
    </message>
    <message>
        <source> Save the grid as a CSV file</source>
        <translation> Speichert das Raster als CSV-Datei</translation>
    </message>
    <message>
        <source> Copy the whole grid to the clipboard, for a spreadsheet or a word processor</source>
        <translation> Kopiert das ganze Raster in die Zwischenablage, für eine Tabellenkalkulation oder Textverarbeitung</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Raster exportieren</translation>
    </message>
    <message>
        <source>The spread</source>
        <translation>Das Raster</translation>
    </message>
    <message>
        <source>spread.csv</source>
        <translation>raster.csv</translation>
    </message>
</context>
<context>
    <name>SpreadModes</name>
    <message>
        <source> Loan / Rate</source>
        <translation> Darlehen / Zinssatz</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zinssatz</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Darlehen / Rate</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Copyright © 2000 %1</source>
        <translation>Copyright © 2000 %1</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Pellmarrow Software creates award-winning financial calculators for consumers.</source>
        <translation>Pellmarrow Software entwickelt preisgekrönte Finanzrechner für Verbraucher.</translation>
    </message>
    <message>
        <source>Visit Pellmarrow at:</source>
        <translation>Pellmarrow im Web:</translation>
    </message>
    <message>
        <source> Click to visit Pellmarrow Software&apos;s website ...</source>
        <translation> Klicken, um die Website von Pellmarrow Software zu besuchen ...</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&lt;h1&gt;Help is not available&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be read. It belongs in the program&apos;s folder, beside the program.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Die Hilfe ist nicht verfügbar&lt;/h1&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte nicht gelesen werden. Sie gehört in den Ordner des Programms, neben das Programm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>Type the words to find</source>
        <translation>Suchbegriffe eingeben</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help Topic</source>
        <translation>Hilfethema</translation>
    </message>
</context>
<context>
    <name>TOkDialog</name>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der monatlichen Raten</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Darlehensbeträge</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabelle der Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by %1</source>
        <translation>Darlehensbeträge in Schritten von %1</translation>
    </message>
    <message>
        <source>Interest Rates incremented by %1</source>
        <translation>Zinssätze in Schritten von %1</translation>
    </message>
    <message>
        <source>Payment Amounts incremented by %1</source>
        <translation>Raten in Schritten von %1</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>HINWEIS:  Diese Berechnungen wurden mit Sorgfalt erstellt, doch wird KEINE GEWÄHR, weder ausdrücklich noch stillschweigend, für ihre Richtigkeit</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>oder ihre Eignung für Ihre persönliche finanzielle Lage übernommen.  Bitte lassen Sie sich vor finanziellen Entscheidungen fachkundig beraten.</translation>
    </message>
    <message>
        <source>of Results</source>
        <translation>der Ergebnisse</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Seite wird vorbereitet</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Bericht %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation>Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Total Amount Paid:</source>
        <translation>Gesamtbetrag:</translation>
    </message>
    <message>
        <source>Printed at %1 %2</source>
        <translation>Gedruckt am %1 um %2</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Bericht %1 wird gedruckt</translation>
    </message>
</context>
<context>
    <name>TReadMe</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
</context>
<context>
    <name>TWaitWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>TWebDlProgress</name>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 Bytes empfangen.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Bytes empfangen.</translation>
    </message>
</context>
<context>
    <name>TWebFileInfo</name>
    <message>
        <source>Error unknown.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Error: &quot;%1.&quot;</source>
        <translation>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>more than %1 redirects between information pages</source>
        <translation>mehr als %1 Weiterleitungen zwischen Informationsseiten</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Current version is %1.
Version %2 is available.
%3</source>
        <translation>Installierte Version: %1.
Version %2 ist verfügbar.
%3</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.
%1</source>
        <translation>Die Versionsinformationen konnten nicht aus dem Internet abgerufen werden.
%1</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Kein Update gefunden</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Das Update herunterladen?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Do you want to install the update now?
This will close %1.</source>
        <translation>Möchten Sie das Update jetzt installieren?
%1 wird dabei beendet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen ...</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Downloadfehler</translation>
    </message>
    <message>
        <source>The update cannot be verified, so it was not downloaded.
%1</source>
        <translation>Das Update kann nicht geprüft werden und wurde daher nicht heruntergeladen.
%1</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.
%1</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.
%1</translation>
    </message>
    <message>
        <source>the signature could not be retrieved: %1</source>
        <translation>die Signatur konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>the signature is not readable</source>
        <translation>die Signatur ist nicht lesbar</translation>
    </message>
    <message>
        <source>can&apos;t write the file: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The downloaded file is not signed by %1; it has been deleted and was not started.</source>
        <translation>Die heruntergeladene Datei ist nicht von %1 signiert; sie wurde gelöscht und nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>TfrmCompare</name>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Zinssatz p. a. (%)</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Points (%)</source>
        <translation>Disagio (%)</translation>
    </message>
    <message>
        <source>Closing fees</source>
        <translation>Abschlussgebühren</translation>
    </message>
    <message>
        <source>Financed fees</source>
        <translation>Mitfinanzierte Gebühren</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>At closing</source>
        <translation>Bei Abschluss</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins (APR)</translation>
    </message>
    <message>
        <source>Effective rate</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Cost over horizon</source>
        <translation>Kosten im Zeitraum</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Angebote vergleichen</translation>
    </message>
    <message>
        <source>&amp;Add Offer</source>
        <translation>Angebot &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add an offer|Add an offer to compare, up to four</source>
        <translation>Angebot hinzufügen|Fügt ein weiteres Angebot zum Vergleich hinzu, bis zu vier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the results|Copy the results to the clipboard, for a spreadsheet or a word processor</source>
        <translation>Ergebnisse kopieren|Kopiert die Ergebnisse in die Zwischenablage, für eine Tabellenkalkulation oder Textverarbeitung</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren ...</translation>
    </message>
    <message>
        <source>Export the results|Save the results as a CSV file</source>
        <translation>Ergebnisse exportieren|Speichert die Ergebnisse als CSV-Datei</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>Print the comparison|Preview and print the results and the chart on one page</source>
        <translation>Vergleich drucken|Zeigt die Ergebnisse und das Diagramm auf einer Seite in der Vorschau und druckt sie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>How long you keep the loan|How long you expect to keep the loan before repaying or refinancing it; the costs are compared over this time</source>
        <translation>Wie lange Sie das Darlehen behalten|Wie lange Sie das Darlehen voraussichtlich behalten, bevor Sie es ablösen oder umschulden; über diese Zeit werden die Kosten verglichen</translation>
    </message>
    <message>
        <source>&amp;Horizon:</source>
        <translation>&amp;Betrachtungszeitraum:</translation>
    </message>
    <message>
        <source>Horizon years</source>
        <translation>Betrachtungszeitraum Jahre</translation>
    </message>
    <message>
        <source>Horizon months</source>
        <translation>Betrachtungszeitraum Monate</translation>
    </message>
    <message>
        <source>Offer %1 </source>
        <translation>Angebot %1 </translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Angebot %1</translation>
    </message>
    <message>
        <source>cheapest</source>
        <translation>am günstigsten</translation>
    </message>
    <message>
        <source>Remove offer %1</source>
        <translation>Angebot %1 entfernen</translation>
    </message>
    <message>
        <source>The offer&apos;s name|A name for this offer, such as the lender&apos;s</source>
        <translation>Bezeichnung des Angebots|Ein Name für dieses Angebot, etwa der des Kreditgebers</translation>
    </message>
    <message>
        <source>Loan amount|The amount this lender lends you</source>
        <translation>Darlehensbetrag|Der Betrag, den Ihnen dieser Kreditgeber leiht</translation>
    </message>
    <message>
        <source>Annual interest rate|The annual interest rate the lender quotes, in percent</source>
        <translation>Jährlicher Zinssatz|Der jährliche Zinssatz, den der Kreditgeber nennt, in Prozent</translation>
    </message>
    <message>
        <source>Points|Points in percent of the loan amount, paid at closing</source>
        <translation>Disagio|Das Disagio in Prozent des Darlehensbetrags, bei Abschluss gezahlt</translation>
    </message>
    <message>
        <source>Closing fees|Fees you pay in cash at closing</source>
        <translation>Abschlussgebühren|Gebühren, die Sie bei Abschluss bar bezahlen</translation>
    </message>
    <message>
        <source>Financed fees|Fees added to the loan: you owe them with it and pay interest on them</source>
        <translation>Mitfinanzierte Gebühren|Gebühren, die dem Darlehen zugeschlagen werden: Sie schulden sie mit ihm und zahlen Zinsen darauf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this offer|Remove this offer from the comparison</source>
        <translation>Angebot entfernen|Nimmt dieses Angebot aus dem Vergleich</translation>
    </message>
    <message>
        <source>Offer %1: </source>
        <translation>Angebot %1: </translation>
    </message>
    <message>
        <source>Export Offers</source>
        <translation>Angebote exportieren</translation>
    </message>
    <message>
        <source>The comparison</source>
        <translation>Der Vergleich</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>&amp;Angebote vergleichen ...</translation>
    </message>
    <message>
        <source> Compare two to four loan offers with their points and fees: APR, costs and break-even</source>
        <translation> Vergleicht zwei bis vier Darlehensangebote mit Disagio und Gebühren: Jahreszins, Kosten und Break-even</translation>
    </message>
    <message>
        <source>offers.csv</source>
        <translation>angebote.csv</translation>
    </message>
    <message>
        <source>Horizon: %1</source>
        <translation>Betrachtungszeitraum von %1</translation>
    </message>
    <message>
        <source>Break-even vs. %1</source>
        <translation>Break-even gegenüber %1</translation>
    </message>
    <message>
        <source>Offers and results</source>
        <translation>Angebote und Ergebnisse</translation>
    </message>
    <message>
        <source>Offer %1: cheapest over the horizon</source>
        <translation>Angebot %1: im Betrachtungszeitraum am günstigsten</translation>
    </message>
    <message>
        <source>Term|The number of monthly payments, 1 to %1</source>
        <translation>Laufzeit|Die Anzahl der Monatsraten, 1 bis %1</translation>
    </message>
    <message>
        <source>%1 year</source>
        <comment>horizon</comment>
        <extracomment>A horizon&apos;s years, after &quot;Cost over a horizon of&quot;</extracomment>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>horizon</comment>
        <translation>%1 Jahren</translation>
    </message>
    <message>
        <source>%1 month</source>
        <comment>horizon</comment>
        <extracomment>A horizon&apos;s months, after &quot;Cost over a horizon of&quot;</extracomment>
        <translation>%1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <comment>horizon</comment>
        <translation>%1 Monaten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>horizon</comment>
        <extracomment>A horizon of years and months, as &quot;2 years 6 months&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 (%2 months)</source>
        <comment>horizon</comment>
        <extracomment>A horizon followed by its months in all, as &quot;2 years 6 months (30 months)&quot;</extracomment>
        <translation>%1 (%2 Monaten)</translation>
    </message>
    <message>
        <source>The main window&apos;s term of %1 months is not a whole number of months: offer A takes it as %2 months, as the repayment schedule does.</source>
        <translation>Die Laufzeit von %1 Monaten im Hauptfenster ist keine ganze Zahl von Monaten: Angebot A rechnet wie der Tilgungsplan mit %2 Monaten.</translation>
    </message>
</context>
<context>
    <name>TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Diese Berechnungen wurden mit Sorgfalt erstellt, dennoch</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>wird  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für die Richtigkeit oder Eignung dieser Angaben für Ihre Finanzfrage übernommen.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Bitte fragen Sie vor jeder finanziellen Entscheidung Ihren Finanzberater.</translation>
    </message>
    <message>
        <source>Close Disclaimer window.</source>
        <translation>Haftungsausschluss schließen.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> Das Raster zeigt die Raten</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> Das Raster zeigt die Darlehensbeträge</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> Das Raster zeigt die Zinssätze</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> Das Raster zeigt die Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Enter Loan Amount</source>
        <translation>Darlehensbetrag eingeben</translation>
    </message>
    <message>
        <source>Calculated Loan Amount</source>
        <translation>Berechneter Darlehensbetrag</translation>
    </message>
    <message>
        <source>Enter Term in Months</source>
        <translation>Laufzeit in Monaten eingeben</translation>
    </message>
    <message>
        <source>Calculated Term in Months</source>
        <translation>Berechnete Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>Enter Interest Rate</source>
        <translation>Zinssatz eingeben</translation>
    </message>
    <message>
        <source>Calculated Interest Rate</source>
        <translation>Berechneter Zinssatz</translation>
    </message>
    <message>
        <source>Enter Monthly Payment</source>
        <translation>Monatliche Rate eingeben</translation>
    </message>
    <message>
        <source>Calculated Monthly Payment</source>
        <translation>Berechnete monatliche Rate</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Schrittweite Darlehen</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Schrittweite Zinssatz</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Schrittweite Rate</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Druckerei&amp;nrichtung ...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Repayment &amp;Schedule...</source>
        <translation>&amp;Tilgungsplan ...</translation>
    </message>
    <message>
        <source> Show the repayment schedule of the loan at the centre of the grid</source>
        <translation> Zeigt den Tilgungsplan des Darlehens in der Mitte des Rasters</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Pellmarrow on the Web</source>
        <translation>Pellmarrow im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Tarnquist Page</source>
        <translation>&amp;Tarnquist-Seite</translation>
    </message>
    <message>
        <source>&amp;Orlavine Page</source>
        <translation>&amp;Orlavine-Seite</translation>
    </message>
    <message>
        <source>Pellmarrow&apos; &amp;Home Page</source>
        <translation>&amp;Startseite von Pellmarrow</translation>
    </message>
    <message>
        <source>Library of Financial Calculators</source>
        <translation>Bibliothek der Finanzrechner</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Ideenbriefkasten</translation>
    </message>
    <message>
        <source>Contact Pellmarrow by &amp;Email</source>
        <translation>Pellmarrow per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischen Support per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Updates suchen ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über ...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Druckereinrichtung ...</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Haftungsausschluss ...</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Hilfe ...</translation>
    </message>
    <message>
        <source>Close Tarnquist</source>
        <translation>Tarnquist beenden</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>1/8&apos;s</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4&apos;s</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>3/8&apos;s</source>
        <translation>3/8</translation>
    </message>
    <message>
        <source>1/2&apos;s</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>5/8&apos;s</source>
        <translation>5/8</translation>
    </message>
    <message>
        <source>3/4&apos;s</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>7/8&apos;s</source>
        <translation>7/8</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Rate (Zins + Tilgung)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Darlehensdaten:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Schrittweite Darlehen:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Schrittweite Zinssatz:</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Geben Sie den Darlehensbetrag ein</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Geben Sie die Laufzeit des Darlehens in Monaten ein</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Geben Sie den Zinssatz ein</translation>
    </message>
    <message>
        <source>Calculated payment amount</source>
        <translation>Berechnete Rate</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Wählen Sie die Größe, die berechnet und im Raster angezeigt werden soll.</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite des Darlehens für die Berechnungen</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Rate für die Berechnungen</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite des Zinssatzes für die Berechnungen</translation>
    </message>
    <message>
        <source>Total Amount Paid (Payment * Term)</source>
        <translation>Gesamtbetrag (Rate * Laufzeit)</translation>
    </message>
    <message>
        <source>Total Interest Paid (Total Amount Paid - Loan Amount)</source>
        <translation>Zinsen gesamt (Gesamtbetrag - Darlehen)</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source> Welcome to Pellmarrow Software&apos;s Tarnquist!</source>
        <translation> Willkommen bei Tarnquist von Pellmarrow Software!</translation>
    </message>
    <message>
        <source>The number of months must be between 1 and 999.</source>
        <translation>Die Anzahl der Monate muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Verkleinern</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Zeigt die ganze Seite im Fenster</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> Ver&amp;größern</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Passt die Seitenbreite ins Fenster ein</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Das Dokument drucken</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Print Preview - %1, %2</source>
        <translation>Druckvorschau - %1, %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>This cell holds no result: the last calculation did not reach it.</source>
        <translation>Diese Zelle enthält kein Ergebnis: Die letzte Berechnung hat sie nicht erreicht.</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Monatliche Sondertilgung</translation>
    </message>
    <message>
        <source>From month</source>
        <translation>Ab Monat</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>Repayment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Yearly subtotals</source>
        <translation>&amp;Jahreszwischensummen</translation>
    </message>
    <message>
        <source>Yearly subtotals</source>
        <translation>Jahreszwischensummen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren ...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>Date of the first payment|The date of the first payment; later payments fall on the same day of each month, or on the last day of a shorter month.</source>
        <translation>Datum der ersten Rate|Das Datum der ersten Rate; die weiteren Raten fallen auf denselben Tag jedes Monats oder auf den letzten Tag eines kürzeren Monats.</translation>
    </message>
    <message>
        <source>Extra paid each month|The amount paid to the balance each month beyond the regular payment.</source>
        <translation>Monatliche Sondertilgung|Der Betrag, der jeden Monat über die reguläre Rate hinaus getilgt wird.</translation>
    </message>
    <message>
        <source>Extra from month</source>
        <translation>Sondertilgung ab Monat</translation>
    </message>
    <message>
        <source>First month of the extra|The month whose payment first carries the extra each month.</source>
        <translation>Erster Monat der Sondertilgung|Der Monat, mit dessen Rate die monatliche Sondertilgung beginnt.</translation>
    </message>
    <message>
        <source>After a one-off payment</source>
        <translation>Nach einer einmaligen Sondertilgung</translation>
    </message>
    <message>
        <source>What a one-off payment changes|After a one-off extra payment, keep the payment and finish sooner, or keep the term and lower the payment.</source>
        <translation>Was eine einmalige Sondertilgung ändert|Nach einer einmaligen Sondertilgung die Rate beibehalten und früher fertig sein, oder die Laufzeit beibehalten und die Rate senken.</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Erste Rate:</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>Monatliche &amp;Sondertilgung:</translation>
    </message>
    <message>
        <source>f&amp;rom month</source>
        <translation>a&amp;b Monat</translation>
    </message>
    <message>
        <source>&amp;After a one-off:</source>
        <translation>&amp;Nach Einmalzahlung:</translation>
    </message>
    <message>
        <source>Month or date</source>
        <translation>Monat oder Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>One-off extra payments</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>One-off extra payments|Each row: the month number or the date (YYYY-MM-DD) of a one-off extra payment, and its amount.</source>
        <translation>Einmalige Sondertilgungen|Jede Zeile: die Nummer des Monats oder das Datum (JJJJ-MM-TT) einer einmaligen Sondertilgung und ihr Betrag.</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add one-off extra</source>
        <translation>Einmalige Sondertilgung hinzufügen</translation>
    </message>
    <message>
        <source>Add a one-off extra payment</source>
        <translation>Fügt eine einmalige Sondertilgung hinzu</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove one-off extra</source>
        <translation>Einmalige Sondertilgung entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen one-off extra payment</source>
        <translation>Entfernt die gewählte einmalige Sondertilgung</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre, wenn</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is neither a month number nor a date written YYYY-MM-DD.</source>
        <translation>Zeile %1: „%2“ ist weder eine Monatsnummer noch ein Datum der Form JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Tilgungsplan exportieren</translation>
    </message>
    <message>
        <source>The schedule</source>
        <translation>Der Tilgungsplan</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <translation>tilgungsplan.csv</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Tilgungsplan</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;What if</source>
        <translation>&amp;Was wäre, wenn</translation>
    </message>
    <message>
        <source>What each extra a month would save|Click a row, or press Enter on it, to pay its extra each month.</source>
        <translation>Was jede monatliche Sondertilgung sparen würde|Klicken Sie auf eine Zeile, oder wählen Sie sie und drücken Sie die Eingabetaste, um ihre Sondertilgung jeden Monat zu zahlen.</translation>
    </message>
    <message>
        <source>Not calculated: correct the input named above.</source>
        <translation>Nicht berechnet: Bitte korrigieren Sie die oben genannte Eingabe.</translation>
    </message>
    <message>
        <source>Copy the schedule|Copies the loan, the table, its totals, the plan and the payoff as text with tabs.</source>
        <translation>Tilgungsplan kopieren|Kopiert das Darlehen, die Tabelle mit ihren Summen, den Plan und das Tilgungsende als Text mit Tabulatoren.</translation>
    </message>
    <message>
        <source>Export the schedule|Saves the loan, its plan and the table as a CSV file.</source>
        <translation>Tilgungsplan exportieren|Speichert das Darlehen, seinen Plan und die Tabelle als CSV-Datei.</translation>
    </message>
    <message>
        <source>Print the schedule|Shows the schedule&apos;s pages in the print preview.</source>
        <translation>Tilgungsplan drucken|Zeigt die Seiten des Tilgungsplans in der Druckvorschau.</translation>
    </message>
    <message>
        <source>No schedule to give out|The schedule is not calculated while an input is invalid: %1</source>
        <translation>Kein Tilgungsplan verfügbar|Solange eine Eingabe ungültig ist, wird kein Tilgungsplan berechnet: %1</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>%1&apos;s Update Wizard</source>
        <translation>Update-Assistent von %1</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Installiertes Programm</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Installierte Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Erstellungsdatum</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Update-Status:  Unbekannt</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>New Version Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Online-Informationen:</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Download-Adresse:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> Update &amp;herunterladen</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Update herunterladen ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Wizard</source>
        <translation> Assistenten &amp;schließen</translation>
    </message>
    <message>
        <source>Close Update Center</source>
        <translation>Update-Assistenten schließen</translation>
    </message>
    <message>
        <source>Get Info failed due to:
%1</source>
        <translation>Die Informationen konnten nicht abgerufen werden:
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Informationen</translation>
    </message>
    <message>
        <source>No Updated Version Available</source>
        <translation>Keine neuere Version verfügbar</translation>
    </message>
</context>
<context>
    <name>update::CurlHttpClient</name>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>nothing received for %1 seconds</source>
        <translation>seit %1 Sekunden nichts empfangen</translation>
    </message>
    <message>
        <source>can&apos;t resolve hostname to IP address</source>
        <translation>der Hostname lässt sich nicht in eine IP-Adresse auflösen</translation>
    </message>
    <message>
        <source>can&apos;t connect: %1 (Error #%2)</source>
        <translation>keine Verbindung möglich: %1 (Fehler Nr. %2)</translation>
    </message>
    <message>
        <source>no connection within %1 seconds</source>
        <translation>keine Verbindung innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>no complete answer within %1 seconds</source>
        <translation>keine vollständige Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>mehr als %1 Weiterleitungen</translation>
    </message>
    <message>
        <source>only http and https addresses can be fetched</source>
        <translation>nur http- und https-Adressen können abgerufen werden</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>die Antwort ist größer als %1 Bytes</translation>
    </message>
</context>
</TS>
