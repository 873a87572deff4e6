import { Keycap, Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { Callout, Card, FieldLabel } from "../../controls/layout";
import { NumberField } from "../../controls/number_field";
import { type DraftProps, patch } from "../../draft/edits";
import { FINE_TUNING_DEFAULTS } from "../../vocabulary/defaults";
import { fieldMax, fitMinSamplesToWindow } from "./fine_tuning";
import { type FineTuningField, FineTuningFieldTable, type FineTuningGroupId } from "./fine_tuning_fields";

interface FineTuningSectionProps extends DraftProps {
  group: FineTuningGroupId;
  onRequestReset?: () => void;
}

export function FineTuningSection({ group, onRequestReset, ...draft }: FineTuningSectionProps) {
  const { description, badge, warning, sections } = FineTuningFieldTable[group];
  const asRows = group === "tempos";
  const columns = (count: number) =>
    asRows ? "" : `@min-[540px]:grid-cols-2 ${count === 3 ? "@min-[880px]:grid-cols-3" : ""}`;

  return (
    <>
      <div className="flex flex-wrap items-center justify-end gap-2">
        <p className="hint flex-1 basis-full @min-[540px]:basis-0">
          {description} Salve com <Keycap>Ctrl+S</Keycap> para aplicar sem reiniciar.
        </p>
        {badge && <Pill tone="violet">{badge}</Pill>}
        {onRequestReset && <Button onClick={onRequestReset}>Restaurar padrão</Button>}
      </div>
      {warning && <Callout tone="amber">{warning}</Callout>}
      {sections.map(({ title, subtitle, fields }) => (
        <Card key={title}>
          <div>
            <h2 className="caption text-2xs text-slate-200">{title}</h2>
            <p className="hint mt-0.5">{subtitle}</p>
          </div>
          <div className={`grid gap-2 ${columns(fields.length)}`}>
            {fields.map((field) => (
              <TuningField key={field.key} field={field} asRow={asRows} {...draft} />
            ))}
          </div>
        </Card>
      ))}
    </>
  );
}

function TuningField({
  field,
  asRow,
  config,
  onChange,
}: DraftProps & { field: FineTuningField; asRow: boolean }) {
  const { key, label, input, scope, hint, help, tip } = field;
  const id = `ft-${key}`;
  const standard = FINE_TUNING_DEFAULTS[key];
  const changed = config.fine_tuning[key] !== standard;

  return (
    <div
      className={`inset flex justify-between gap-2 p-3 ${asRow ? "items-center" : "flex-col"} ${changed ? "border-amber-400/25 bg-amber-500/6" : ""}`}
    >
      <div className="min-w-0">
        <FieldLabel htmlFor={id} help={{ label, scope, text: help, tip }}>
          {label}
          {changed && (
            <span className="ml-1.5 inline-block size-1.5 rounded-full bg-amber-400 align-middle" />
          )}
        </FieldLabel>
        <p className="hint mt-0.5">{hint}</p>
      </div>
      <div className={`flex justify-between gap-1 ${asRow ? "flex-col-reverse items-end" : "items-center"}`}>
        <span className="font-mono text-3xs text-slate-500">
          padrão: {standard}
          {input.unit === "voltas" ? " voltas" : input.unit}
        </span>
        <NumberField
          {...input}
          id={id}
          max={fieldMax(field, config.fine_tuning)}
          value={config.fine_tuning[key]}
          fallback={standard}
          onCommit={(value) => onChange(patch("fine_tuning", { [key]: value }))}
          onSettle={key === "adaptive_window_laps" ? () => onChange(fitMinSamplesToWindow) : undefined}
        />
      </div>
    </div>
  );
}
