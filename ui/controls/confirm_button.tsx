import type { ComponentProps } from "preact";
import { useState } from "preact/hooks";
import { Button } from "./button";
import { ConfirmDialog, type Prompt } from "./confirm_dialog";

type ConfirmButtonProps = ComponentProps<typeof Button> & { prompt: Prompt; onConfirm: () => void };

/** A button that asks before it acts. */
export function ConfirmButton({ prompt, onConfirm, ...button }: ConfirmButtonProps) {
  const [asking, setAsking] = useState(false);
  return (
    <>
      <Button {...button} onClick={() => setAsking(true)} />
      <ConfirmDialog
        {...prompt}
        open={asking}
        onConfirm={() => {
          setAsking(false);
          onConfirm();
        }}
        onCancel={() => setAsking(false)}
      />
    </>
  );
}
